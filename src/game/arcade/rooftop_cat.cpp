#include "game/arcade/rooftop_cat.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/state/named_cells.h"
#include "game/state/world_map.h"

namespace arcade {
namespace {

constexpr AchievementId kAchievement = AchievementId::achievement_6;

constexpr float kRunSpeed = 2, kJumpSpeed = 5;
/// How long the game says what ended a run: through the hurt cat's fall and into the next run.
constexpr float kWhySeconds = 3;
/// The camera looks this far ahead of the cat.
constexpr float kLead = 1.78f;
constexpr Vec3 kCameraHome{0, 0, -20};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void s56_gameManager::Check() const {
  CheckWrites({cell::kCatGame});
  CheckWrite(CellArray::scene, Shared<WorldMap>().Achievements().at(static_cast<int>(kAchievement)).reached);
}

void s56_gameManager::OnFrame() {
  if (!_catCanMove) return;
  if (ReadsKeys()) {
    if (Pressed(PadButton::kA) || InputManager::GetKeyDown('w')) _jump();
    if (Pressed(PadButton::kB) || EscapePressed()) return Self().Hide();
  }
  const bool runs = _moveRight || _moveLeft;
  if (runs) FaceByScale(*_cat, _moveRight);
  AnimatorOf(_cat).Play(!_catOnGround ? "jump" : runs ? "walk" : "stand");
}

// The run and the camera go by the physics' steps rather than by the frames. A landing stops the cat
// between two steps, and on a slow machine, with several steps to a frame, a run kept up once a frame
// would lose the steps after it; a camera that closed a tenth of the way each frame would trail further
// behind. Each step reads the held keys, sets the cat running again and closes a tenth of the camera's way,
// so that the game is the same however long the frames are.
void s56_gameManager::OnFixedStep() {
  if (!_catCanMove) return;
  Scroll();
  if (ReadsKeys()) {
    _moveRight = PushedX() > 0 || InputManager::GetKey('d');
    _moveLeft = !_moveRight && (PushedX() < 0 || InputManager::GetKey('a'));
  }
  if (_moveRight || _moveLeft) VelocityOf(_cat).x = _moveRight ? kRunSpeed : -kRunSpeed;
}

void s56_gameManager::_jump() {
  if (!_canClick || !_catOnGround || _catIsJumping) return;
  _catOnGround = false;
  PlaySound(*_sound_jump);
  VelocityOf(_cat).y = kJumpSpeed;
  AnimatorOf(_cat).Play("stand");
  Start(&s56_gameManager::_IE_canJump);
}

void s56_gameManager::_exit() {
  if (!_canClick) return;
  _void_reset();
  Self().Hide();
}

void s56_gameManager::_void_reset() {
  _canClick = _catOnGround = true;
  _catIsJumping = _catCanMove = false;
  VelocityOf(_cat) = Vec2(0);
  FaceByScale(*_cat, true);
  AnimatorOf(_cat).Play("stand");
  SetSolid(true);
  _v_catHurtColor(*_cat, kWhite);
  for (Object& trap : _trap->Children()) trap.Get<Animator>().Play("0");
  ShowTime(0);
  _fireworks->Hide();
  _winText->Hide();
}

void s56_gameManager::_v_catHurtColor(Object& figure, Color color) {
  figure.ForEach<SpriteRenderer>([color](SpriteRenderer& sprite) { sprite.color = color; });
}

Routine s56_gameManager::_IE_start() {
  UnsayWhy();
  Rewind(_catStartPosition->Position() - Vec3(2.5f, 0, 0), {0, -4});
  _button->Hide();
  co_await Seconds(1);
  _startAction->Show();
  co_await Seconds(4);
  PlaySound(*_sound_bgm);
  GoLive();
}

Routine s56_gameManager::_IE_reStart() {
  Stop(&s56_gameManager::_IE_timer);
  Rewind(_catStartPosition->Position(), {0, 0});
  _building->SetLocalPosition(Vec2(0));
  co_await Seconds(0.5f);
  GoLive();
}

Routine s56_gameManager::_IE_timer() {
  for (int seconds = 0;; ++seconds) {
    ShowTime(seconds);
    co_await Seconds(1);
  }
}

Routine s56_gameManager::_IE_canJump() {
  _catIsJumping = true;
  co_await Seconds(0.5f);
  _catIsJumping = false;
}

Routine s56_gameManager::_IE_catHurt() {
  _catCanMove = false;
  AnimatorOf(_cat).Play("hurt");
  VelocityOf(_cat) = {RandomInt(-2, 2), 3};
  _cat->SetDepth(_cat->Position().z - 2);
  if (!Game()._isBanShu) Start(&s56_gameManager::_IE_catHurtColor);
  SetSolid(false);
  PlaySound(*_sound_dead);
  co_await Seconds(2);
  Start(&s56_gameManager::_IE_reStart);
}

void s56_gameManager::SayWhy(std::string_view what) {
  if (!_why) return;
  for (Object& words : _why->Children()) words.SetShown(words.Name() == what);
  Stop(&s56_gameManager::_IE_sayWhy);
  Start(&s56_gameManager::_IE_sayWhy);
}

Routine s56_gameManager::_IE_sayWhy() {
  co_await Seconds(kWhySeconds);
  UnsayWhy();
}

Routine s56_gameManager::_IE_catHurtColor() {
  for (int step = 0; step < 10; ++step) {
    _v_catHurtColor(*_cat, step % 2 == 0 ? kRed : kWhite);
    co_await Seconds(0.1f);
  }
}

Routine s56_gameManager::_IE_end() {
  _catCanMove = false;
  _sound_bgm->Get<AudioSource>().Stop();
  Stop(&s56_gameManager::_IE_timer);
  AnimatorOf(_cat).Play("stand");
  co_await Seconds(1);
  AnimatorOf(_cat).Play("finish");
  PlaySound(*_sound_win);
  _fireworks->Show();
  _winText->Show();
  Game()._save_scene[cell::kCatGame] = 2;
  co_await Seconds(5);
  Game()._save_scene[Shared<WorldMap>().Achievements().at(static_cast<int>(kAchievement)).reached] = 1;
  GameManager::UnLockAchievement(kAchievement);
  Self().Hide();
}

void s56_gameManager::UnsayWhy() const {
  if (_why)
    for (Object& words : _why->Children()) words.Hide();
}

void s56_gameManager::Rewind(Vec3 cat, Vec2 background) {
  _void_reset();
  _cat->SetPosition(cat);
  _camera->SetPosition(kCameraHome);
  _bg->SetLocalPosition(background);
}

void s56_gameManager::GoLive() {
  _catCanMove = true;
  if (_test_postiion && _test_postiion->IsActive()) _cat->MoveTo(_test_postiion->Position());
  Start(&s56_gameManager::_IE_timer);
}

void s56_gameManager::Scroll() {
  const Vec3 camera = _camera->Position();
  _f = _cat->Position().x + kLead - camera.x;
  const float x = camera.x + 0.1f * _f;
  _camera->MoveTo({x, camera.y});
  _bg->SetLocalPosition(Vec2(x * -0.3f, _bg->LocalPosition().y));
}

void s56_gameManager::SetSolid(bool solid) const {
  _cat->Get<CircleCollider>().trigger = !solid;
  cat_body_->trigger = !solid;
}

void s56_gameManager::ShowTime(int seconds) const {
  _timeText_minute->text = fmt::format("{:02}", seconds / 60);
  _timeText_second->text = fmt::format("{:02}", seconds % 60);
}

namespace {

COMPONENTS(s56_gameManager)

}  // namespace
}  // namespace arcade
