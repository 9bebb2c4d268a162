// Barnacle Maze, the game on the keeper's television: past the zombies and a rock to the chest, on nine
// bullets.

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/arcade/maze_zombie.h"
#include "game/puzzles/button.h"
#include "game/state/auto_layer.h"

namespace arcade {
namespace {

constexpr int kBullets = 9;
constexpr int kRockHits = 4;
constexpr float kBulletSpeed = 5;
constexpr Vec3 kEntrance{0, -1.45f, -0.1f};
/// The camera looks a little way ahead of the figure's feet.
constexpr Vec2 kCameraLead{0, 1};

Way HeldKeyWay() {
  constexpr std::pair<int, Way> kKeys[]{
      {'w', Way::kUp}, {'s', Way::kDown}, {'a', Way::kLeft}, {'d', Way::kRight}};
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

struct s88_gameManager : Puzzle {
  /// The start panel.
  Link _start;
  /// A body, whose first child has the animator.
  Link _player;
  /// The pool of bullets, and where they appear.
  Link _playerBullet, _playerfirePosition;
  float _playerSpeed = 2;
  Link _winShowObject;
  /// Each child holds a zombie and its path.
  Link _monster;
  Link _camera;
  Link _UI_dead, _UI_bullet;
  Link _showBlack, _hideBlack;
  Link _sound_shot1, _sound_die, _sound_win;
  /// The pool of hit effects.
  Link _effect_hit;
  Link _map_rock;
  FIELDS(_start, _player, _playerBullet, _playerfirePosition, _playerSpeed, _winShowObject, _monster, _camera,
         _UI_dead, _UI_bullet, _showBlack, _hideBlack, _sound_shot1, _sound_die, _sound_win, _effect_hit,
         _map_rock)

  bool _gameStart = false, _playerCanMove = false, _canShot = false;
  Way _playerFaceTo = Way::kUp;
  bool _playerWalk = false, _walkButtonDown = false;
  int _bulletNum = kBullets;
  int _rockHP = kRockHits;

  void OnOpen() override { _v_start1(); }

  void OnFrame() override {
    if (!_canClick) return;
    Puzzle::OnFrame();
    if (PadInHand()) return;

    const bool keyboard = Game()._controlType == kMouse;
    const Way way = keyboard ? HeldKeyWay() : Way::kNone;
    if (way != Way::kNone || !_walkButtonDown) Steer(way);
    if (keyboard && InputManager::GetKeyDown(key::kSpace)) Confirm();
    if (keyboard && EscapePressed()) Close();
  }

  void OnPad() override {
    Steer(UprightStickWay());
    if (Pressed(PadButton::kA)) Confirm();
    if (Pressed(PadButton::kB)) Close();
  }

  void Steer(Way way) {
    _playerWalk = way != Way::kNone;
    if (_playerWalk) _playerFaceTo = way;
  }

  /// Starts a game, or shoots in one.
  void Confirm() {
    if (!_gameStart) {
      Start(&s88_gameManager::_IE_gameStart);
    } else if (_canShot) {
      Start(&s88_gameManager::_IE_playerShot);
    }
  }

  void Close() { Start(&s88_gameManager::_IE_close); }

  void HitRock() {
    if (_rockHP == 0) return;
    --_rockHP;
    PlaySound(_map_rock->Child(_rockHP >= 2 ? "sound1" : "sound2"));
    ShowRock();
  }

  void HitZombie(s88_zombie& zombie) const {
    if (Object* effect = FirstInactiveChild(*_effect_hit)) {
      effect->MoveTo(zombie.Self().Position());
      effect->Show();
    }
    zombie.TakeHit();
  }

  Routine _IE_playerDead() {
    co_await EndWith(*_sound_die, "dead");
    co_await Seconds(1);
    _UI_bullet->Hide();
    _UI_dead->Show();
    co_await Seconds(1);
    _showBlack->Show();
    co_await Seconds(1);
    _hideBlack->Show();
    _v_start1();
  }

  Routine _IE_win() {
    co_await EndWith(*_sound_win, "win");
    co_await Seconds(3);
    _winShowObject->Show();
    Self().Hide();
  }

 private:
  void _v_start1() {
    _UI_dead->Hide();
    _start->Show();
    Freeze();
    _gameStart = _playerWalk = _walkButtonDown = false;
    _playerFaceTo = Way::kUp;

    _player->SetLocalPosition(kEntrance);
    StandStill();
    _camera->SetLocalPosition(Vec2(kEntrance) + kCameraLead);
    _camera->Get<Body>().velocity = Vec2(0);

    SetBullets(kBullets);
    _UI_bullet->Hide();
    HideChildren(*_playerBullet);
    _monster->ForEach<s88_zombie>([](s88_zombie& zombie) { zombie.Revive(); });
    _rockHP = kRockHits;
    ShowRock();

    StopAllRoutines();
    Stop(&s88_gameManager::_v_start2);
    After(1, &s88_gameManager::_v_start2);
  }

  void _v_start2() { _canClick = true; }

  Routine _IE_gameStart() {
    _canClick = false;
    _showBlack->Show();
    co_await Seconds(1);
    _start->Hide();
    _UI_bullet->Show();
    _hideBlack->Show();
    co_await Seconds(1);
    _gameStart = _playerCanMove = _canClick = _canShot = true;
    Start(&s88_gameManager::_IE_update);
  }

  Routine _IE_update() {
    while (true) {
      _camera->Get<Body>().velocity = 8.f * (Vec2(_player->Position() - _camera->Position()) + kCameraLead);
      if (_playerCanMove) {
        _player->Get<Body>().velocity = Step(_playerFaceTo) * (_playerWalk ? _playerSpeed : 0);
        PoseInMaze(*_player, _player->Child(0), _playerFaceTo, _playerWalk);
      }
      co_await Seconds(0.03f);
    }
  }

  Routine _IE_playerShot() {
    if (_bulletNum == 0) co_return;
    SetBullets(_bulletNum - 1);
    _canShot = false;
    if (Object* bullet = FirstInactiveChild(*_playerBullet)) {
      bullet->MoveTo(_playerfirePosition->Position());
      bullet->Get<Body>().velocity = Step(_playerFaceTo) * kBulletSpeed;
      bullet->Show();
    }
    PlaySound(*_sound_shot1);
    co_await Seconds(0.7f);
    _canShot = true;
  }

  Routine _IE_close() {
    Freeze();
    StandStill();
    _monster->ForEach<s88_zombie>([](s88_zombie& zombie) { zombie.Halt(); });
    co_await Seconds(0.1f);
    Self().Hide();
  }

  Routine EndWith(const Object& sound, const char* pose) {
    Freeze();
    co_await Seconds(0.1f);
    PlaySound(sound);
    _player->Get<Body>().velocity = Vec2(0);
    _player->Child(0).Get<Animator>().Play(pose);
  }

  void Freeze() { _canClick = _canShot = _playerCanMove = false; }

  void StandStill() const {
    _player->Get<Body>().velocity = Vec2(0);
    PoseInMaze(*_player, _player->Child(0), Way::kUp, false);
  }

  void SetBullets(int count) {
    _bulletNum = count;
    for (int icon = 0; icon < _UI_bullet->ChildCount(); ++icon)
      _UI_bullet->Child(icon).SetShown(icon < count);
  }

  void ShowRock() const { _map_rock->Get<Animator>().Play(std::to_string(kRockHits - _rockHP)); }
};

/// Something that reports to the game.
template <class Base>
struct MazePiece : Base {
  using Base::Base;

  /// May be left out when the game is on an object above.
  Ref<s88_gameManager> _gameManager;
  FIELDS(_gameManager)

  s88_gameManager& Maze() const {
    s88_gameManager* found =
        _gameManager ? _gameManager.get() : this->Self().template TryGetAbove<s88_gameManager>();
    if (!found) throw SceneError("no _gameManager, and no s88_gameManager above");
    return *found;
  }

  void Check() const override { Maze(); }
};

/// One of the four arrows, "ok" or "close". It clicks even while the game takes no input.
struct s88_gameButton : MazePiece<Pressable> {
  s88_gameButton() : MazePiece(Look::Skin()) {}

  void OnPress() override {
    PlaySound(Self());
    s88_gameManager& maze = Maze();
    if (!maze._canClick) return;
    if (_name == "ok") maze.Confirm();
    if (_name == "close") maze.Close();
    if (Points() != Way::kNone && maze._gameStart) {
      maze.Steer(Points());
      maze._walkButtonDown = true;
    }
  }

  void OnRelease() override {
    if (Points() != Way::kNone) Maze()._walkButtonDown = false;
  }
};

struct s88_bullet : MazePiece<Component>, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    const Object& struck = other.Self();
    auto* zombie = struck.Tag() == "Monster" ? &struck.Get<s88_zombie>() : nullptr;
    if (struck.Name() == "s88_rock") {
      Maze().HitRock();
    } else if (zombie && zombie->IsAlive()) {
      Maze().HitZombie(*zombie);
    } else if (struck.Tag() != "Wall") {
      return;
    }
    Self().Hide();
  }
};

/// On a zombie, whose touch ends the game, and on the chest, which wins it.
struct s88_collider : MazePiece<Component>, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    s88_gameManager& maze = Maze();
    if (other.Self().Tag() != "Player" || !maze._playerCanMove) return;
    if (Self().Name() == "chest") {
      maze.Start(&s88_gameManager::_IE_win);
      Self().Hide();
    } else if (Self().Tag() == "Monster" && Self().Get<s88_zombie>().IsAlive()) {
      maze.Start(&s88_gameManager::_IE_playerDead);
    }
  }
};

/// Draws what stands lower in the maze in front.
struct s88_gameAutoLayer : Component {
  Link _object;
  /// 0 or less sorts once.
  float _updateTime = 0;
  bool _canLayer = true;
  int _layer = 0;
  FIELDS(_object, _updateTime, _canLayer, _layer)

  void OnActivate() override {
    _v_layer();
    if (_updateTime > 0) Start(&s88_gameAutoLayer::_IE);
  }

  void _v_layer() {
    _layer = static_cast<int>(10000 - 10 * Self().Position().y);
    SetOrder(_object.Or(Self()), _layer);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(_updateTime);
      if (_canLayer) _v_layer();
    }
  }
};

COMPONENTS(s88_gameManager, s88_gameButton, s88_bullet, s88_collider, s88_gameAutoLayer)

}  // namespace
}  // namespace arcade
