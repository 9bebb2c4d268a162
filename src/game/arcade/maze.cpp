/*
 * Runs the maze game from its start panel through play to a win or a loss. Keys, pad and buttons
 * feed Steer and Confirm; Steer only records a direction, and the _IE_update loop turns it into
 * movement. _IE_playerDead and _IE_win both go through EndWith, which freezes play. A loss then
 * returns to _v_start1, the one place that resets the whole game. _canClick, _canShot and
 * _playerCanMove gate input, shots and movement.
 */
#include "game/arcade/maze.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace arcade {
namespace {

constexpr float kBulletSpeed = 5;
constexpr Vec3 kEntrance{0, -1.45f, -0.1f};
/// The camera looks a little way ahead of the figure's feet.
constexpr Vec2 kCameraLead{0, 1};

Way HeldKeyWay() {
  constexpr std::pair<int, Way> kKeys[]{
      {'w', Way::kUp}, {'s', Way::kDown}, {'a', Way::kLeft}, {'d', Way::kRight}};
  // The order of the list decides when several keys are held: W with D gives up.
  for (const auto& [key, way] : kKeys) {
    if (InputManager::GetKey(key)) return way;
  }
  return Way::kNone;
}

/// In the maze, up and down win on a diagonal.
Way UprightStickWay() {
  if (const int y = PushedY()) return y > 0 ? Way::kUp : Way::kDown;
  return StickWay();
}

}  // namespace

bool s88_gameManager::ConfirmPressed() {
  if (PadInHand()) return Pressed(PadButton::kA);
  return Game()._controlType == kMouse && InputManager::GetKeyDown(key::kSpace);
}

void s88_gameManager::OnOpen() {
  _v_start1();
  // _v_start1 shows the start panel, but no game has been lost yet on opening. _IE_playerDead
  // shows this link again after the same reset.
  if (caught) caught->Hide();
}

void s88_gameManager::FindParts() {
  rock_cracks_ = _map_rock->Child("sound1");
  rock_gives_ = _map_rock->Child("sound2");
}

void s88_gameManager::Check() const { CheckChildCount(*_UI_bullet, kMazeBullets, "pearls"); }

void s88_gameManager::OnFrame() {
  if (!_canClick) {
    // Dropped, but heard: a press that comes too early is not taken later for a start or a shot.
    if (ConfirmPressed() && notYet) PlaySound(*notYet);
    return;
  }
  Puzzle::OnFrame();
  // OnPad steers for a pad. Going on would steer with kNone and stop the figure.
  if (PadInHand()) return;

  const bool keyboard = Game()._controlType == kMouse;
  const Way way = keyboard ? HeldKeyWay() : Way::kNone;
  // With no key held, an on-screen arrow that is still down keeps its direction; without this test
  // the next frame would cancel it.
  if (way != Way::kNone || !_walkButtonDown) Steer(way);
  if (keyboard && InputManager::GetKeyDown(key::kSpace)) Confirm();
  if (keyboard && EscapePressed()) Close();
}

void s88_gameManager::OnPad() {
  Steer(UprightStickWay());
  if (Pressed(PadButton::kA)) Confirm();
  if (Pressed(PadButton::kB)) Close();
}

void s88_gameManager::Steer(Way way) {
  _playerWalk = way != Way::kNone;
  // kNone keeps the last direction, so a standing figure still shoots the way it last walked.
  if (_playerWalk) _playerFaceTo = way;
}

void s88_gameManager::Confirm() {
  if (!_gameStart) {
    Start(&s88_gameManager::_IE_gameStart);
  } else if (_canShot && _bulletNum > 0) {
    Start(&s88_gameManager::_IE_playerShot);
  } else {
    if (notYet) PlaySound(*notYet);
    if (Object* next = NextPearl(); next && !_canShot) next->Get<Animator>().Play("tooSoon");
  }
}

// Hits leave 3, 2, 1 and 0: the first two play the crack, the last two the other sound. Further
// hits are ignored, so ShowRock never goes past state "4".
void s88_gameManager::HitRock() {
  if (_rockHP == 0) return;
  --_rockHP;
  PlaySound(_rockHP >= 2 ? *rock_cracks_ : *rock_gives_);
  ShowRock();
}

// When each effect in the pool is in use the flash is left out, but the hit still counts.
void s88_gameManager::HitZombie(s88_zombie& zombie) const {
  if (Object* effect = FirstInactiveChild(*_effect_hit)) {
    effect->MoveTo(zombie.Self().Position());
    effect->Show();
  }
  zombie.TakeHit();
}

Routine s88_gameManager::_IE_playerDead() {
  co_await EndWith(*_sound_die, "dead");
  co_await Seconds(1);
  _UI_bullet->Hide();
  _UI_dead->Show();
  co_await Seconds(1);
  _showBlack->Show();
  co_await Seconds(1);
  _hideBlack->Show();
  // Nothing after this may wait, because _v_start1 stops all routines.
  _v_start1();
  if (caught) caught->Show();
}

Routine s88_gameManager::_IE_win() {
  co_await EndWith(*_sound_win, "win");
  co_await Seconds(3);
  _winShowObject->Show();
  Self().Hide();
}

void s88_gameManager::_v_start1() {
  _UI_dead->Hide();
  _start->Show();
  Freeze();
  _gameStart = _playerWalk = _walkButtonDown = false;
  _playerFaceTo = Way::kUp;

  _player->SetLocalPosition(kEntrance);
  StandStill();
  _camera->SetLocalPosition(startView);
  _camera->Get<Body>().velocity = Vec2(0);

  SetBullets(kMazeBullets);
  _UI_bullet->Hide();
  HideChildren(*_playerBullet);
  _monster->ForEach<s88_zombie>([](s88_zombie& zombie) { zombie.Revive(); });
  _rockHP = kMazeRockHits;
  ShowRock();

  // Ends the last game's _IE_update, which EndWith leaves running; otherwise the next start would
  // add a second loop.
  StopAllRoutines();
  // A timer left from an earlier reset would open input before this one's second is over.
  Stop(&s88_gameManager::_v_start2);
  After(1, &s88_gameManager::_v_start2);
}

Routine s88_gameManager::_IE_gameStart() {
  // Keeps a second press from starting the game twice while the screen goes black.
  _canClick = false;
  _showBlack->Show();
  co_await Seconds(1);
  _start->Hide();
  if (caught) caught->Hide();
  _UI_bullet->Show();
  _hideBlack->Show();
  // The figure walks as soon as the picture comes back, while the camera comes down to it from the chest.
  _gameStart = _playerCanMove = _canClick = _canShot = true;
  Start(&s88_gameManager::_IE_update);
}

Routine s88_gameManager::_IE_update() {
  while (true) {
    // The speed is 8 times the gap, so the camera eases in: half a unit away gives 4 units a
    // second.
    _camera->Get<Body>().velocity = 8.f * (ViewOfDiver() - Vec2(_camera->LocalPosition()));
    // Skipped once frozen, so that the pose set by EndWith or StandStill is not overwritten.
    if (_playerCanMove) {
      _player->Get<Body>().velocity = Step(_playerFaceTo) * (_playerWalk ? _playerSpeed : 0);
      PoseInMaze(*_player, _player->Child(0), _playerFaceTo, _playerWalk);
    }
    co_await Seconds(0.03f);
  }
}

Routine s88_gameManager::_IE_playerShot() {
  if (_bulletNum == 0) co_return;
  SetBullets(_bulletNum - 1);
  _canShot = false;
  if (Object* bullet = FirstInactiveChild(*_playerBullet)) {
    bullet->MoveTo(_playerfirePosition->Position());
    bullet->Get<Body>().velocity = Step(_playerFaceTo) * kBulletSpeed;
    bullet->Show();
  }
  PlaySound(*_sound_shot1);
  // The count has already dropped, so this is the pearl after the one just fired: the first of 9
  // shots leaves 8, and icon 7 shows the loading.
  Object* next = NextPearl();
  if (next) next->Get<Animator>().Play("loading");
  co_await Seconds(0.7f);
  if (next) next->Get<Animator>().Play("ready");
  _canShot = true;
}

Routine s88_gameManager::_IE_close() {
  Freeze();
  StandStill();
  _monster->ForEach<s88_zombie>([](s88_zombie& zombie) { zombie.Halt(); });
  co_await Seconds(0.1f);
  Self().Hide();
}

// Freezes before its wait, so _IE_update has stopped moving the figure by the time the closing
// pose plays.
Routine s88_gameManager::EndWith(const Object& sound, const char* pose) {
  Freeze();
  co_await Seconds(0.1f);
  PlaySound(sound);
  _player->Get<Body>().velocity = Vec2(0);
  _player->Child(0).Get<Animator>().Play(pose);
}

void s88_gameManager::StandStill() const {
  _player->Get<Body>().velocity = Vec2(0);
  PoseInMaze(*_player, _player->Child(0), Way::kUp, false);
}

void s88_gameManager::SetBullets(int count) {
  _bulletNum = count;
  for (int icon = 0; icon < _UI_bullet->ChildCount(); ++icon) {
    Object& pearl = _UI_bullet->Child(icon);
    pearl.SetShown(icon < count);
    if (auto* look = pearl.TryGet<Animator>()) look->Play("ready");
  }
}

// Icons are used up from the last to the first. Gives null when no bullet is left, when the count
// exceeds the icons, or when the icon has no Animator.
Object* s88_gameManager::NextPearl() const {
  if (_bulletNum == 0 || _bulletNum > _UI_bullet->ChildCount()) return nullptr;
  Object& next = _UI_bullet->Child(_bulletNum - 1);
  return next.TryGet<Animator>() ? &next : nullptr;
}

Vec2 s88_gameManager::ViewOfDiver() const {
  // At the entrance the figure's y of -1.45 gives -0.45, before the clamp to the view limits.
  return glm::clamp(Vec2(_player->LocalPosition()) + kCameraLead, viewLow, viewHigh);
}

void s88_gameManager::ShowRock() const {
  // The state is named after the hits taken: "0" for a whole rock, "4" for a broken one.
  _map_rock->Get<Animator>().Play(std::to_string(kMazeRockHits - _rockHP));
}

COMPONENTS(s88_gameManager)

}  // namespace arcade
