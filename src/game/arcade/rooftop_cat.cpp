#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/arcade/moving_parts.h"
#include "game/state/named_cells.h"
#include "game/state/world_map.h"

// The game in the cabinet: a cat runs and jumps along the roofs, against the clock. Any mishap starts the run
// again. The backdrops hang from the game's camera, so their local positions are places on the screen.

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

struct s56_gameManager : Puzzle {
  Link _cat, _camera, _bg, _building;
  /// The opening, which brings the cat to its start and shows `_button`.
  Link _startAction;
  Link _catStartPosition;
  Link _sound_jump, _sound_bgm, _sound_dead, _sound_win;
  Link _fireworks, _winText;
  Ref<Label> _timeText_minute, _timeText_second;
  Link _button;
  /// Its children are traps, armed in their state "0".
  Link _trap;
  /// While this is shown, every run begins there.
  Link _test_postiion;
  /// What ended a run, one child for each mishap by its name, such as "edge" for a fall; a game may have
  /// none.
  Link _why;
  FIELDS(_cat, _camera, _bg, _building, _startAction, _catStartPosition, _sound_jump, _sound_bgm, _sound_dead,
         _sound_win, _fireworks, _winText, _timeText_minute, _timeText_second, _button, _trap, _test_postiion,
         _why)

  bool _moveRight = false, _moveLeft = false;
  bool _catOnGround = true, _catIsJumping = false;
  /// The run is live.
  bool _catCanMove = false;
  /// How far the camera was from where it should be.
  float _f = 0;

  /// The cat's body, which meets the roofs as its feet do.
  Ref<BoxCollider> cat_body_;

  void FindParts() override { cat_body_ = _cat->Child("other/catBody").Get<BoxCollider>(); }

  void OnOpen() override { Start(&s56_gameManager::_IE_start); }

  void OnFrame() override {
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
  void OnFixedStep() override {
    if (!_catCanMove) return;
    Scroll();
    if (ReadsKeys()) {
      _moveRight = PushedX() > 0 || InputManager::GetKey('d');
      _moveLeft = !_moveRight && (PushedX() < 0 || InputManager::GetKey('a'));
    }
    if (_moveRight || _moveLeft) VelocityOf(_cat).x = _moveRight ? kRunSpeed : -kRunSpeed;
  }

  void _jump() {
    if (!_canClick || !_catOnGround || _catIsJumping) return;
    _catOnGround = false;
    PlaySound(*_sound_jump);
    VelocityOf(_cat).y = kJumpSpeed;
    AnimatorOf(_cat).Play("stand");
    Start(&s56_gameManager::_IE_canJump);
  }

  void _exit() {
    if (!_canClick) return;
    _void_reset();
    Self().Hide();
  }

  void _void_reset() {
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

  static void _v_catHurtColor(Object& figure, Color color) {
    figure.ForEach<SpriteRenderer>([color](SpriteRenderer& sprite) { sprite.color = color; });
  }

  Routine _IE_start() {
    Rewind(_catStartPosition->Position() - Vec3(2.5f, 0, 0), {0, -4});
    _button->Hide();
    co_await Seconds(1);
    _startAction->Show();
    co_await Seconds(4);
    PlaySound(*_sound_bgm);
    GoLive();
  }

  Routine _IE_reStart() {
    Stop(&s56_gameManager::_IE_timer);
    Rewind(_catStartPosition->Position(), {0, 0});
    _building->SetLocalPosition(Vec2(0));
    co_await Seconds(0.5f);
    GoLive();
  }

  Routine _IE_timer() {
    for (int seconds = 0;; ++seconds) {
      ShowTime(seconds);
      co_await Seconds(1);
    }
  }

  Routine _IE_canJump() {
    _catIsJumping = true;
    co_await Seconds(0.5f);
    _catIsJumping = false;
  }

  Routine _IE_catHurt() {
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

  /// Says for a while what ended the run, by the name of the mishap.
  void SayWhy(std::string_view what) {
    if (!_why) return;
    for (Object& words : _why->Children()) words.SetShown(words.Name() == what);
    Stop(&s56_gameManager::_IE_sayWhy);
    Start(&s56_gameManager::_IE_sayWhy);
  }

  Routine _IE_sayWhy() {
    co_await Seconds(kWhySeconds);
    for (Object& words : _why->Children()) words.Hide();
  }

  Routine _IE_catHurtColor() {
    for (int step = 0; step < 10; ++step) {
      _v_catHurtColor(*_cat, step % 2 == 0 ? kRed : kWhite);
      co_await Seconds(0.1f);
    }
  }

  Routine _IE_end() {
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

 private:
  /// Whether the keyboard or a pad plays, rather than the screen's own keys.
  bool ReadsKeys() const { return _canClick && Game()._controlType != kTouch; }

  void Rewind(Vec3 cat, Vec2 background) {
    _void_reset();
    _cat->SetPosition(cat);
    _camera->SetPosition(kCameraHome);
    _bg->SetLocalPosition(background);
  }

  void GoLive() {
    _catCanMove = true;
    if (_test_postiion && _test_postiion->IsActive()) _cat->MoveTo(_test_postiion->Position());
    Start(&s56_gameManager::_IE_timer);
  }

  void Scroll() {
    const Vec3 camera = _camera->Position();
    _f = _cat->Position().x + kLead - camera.x;
    const float x = camera.x + 0.1f * _f;
    _camera->MoveTo({x, camera.y});
    _bg->SetLocalPosition(Vec2(x * -0.3f, _bg->LocalPosition().y));
  }

  void SetSolid(bool solid) const {
    _cat->Get<CircleCollider>().trigger = !solid;
    cat_body_->trigger = !solid;
  }

  void ShowTime(int seconds) const {
    _timeText_minute->text = fmt::format("{:02}", seconds / 60);
    _timeText_second->text = fmt::format("{:02}", seconds % 60);
  }
};

/// "left" and "right" are held; "jump" and "exit" act on the press.
struct s56_gameButton : ButtonOf<s56_gameManager> {
  s56_gameButton() : ButtonOf(Look::Skin()) {}

  bool Accepts() const override { return Manager()._canClick && Manager()._catCanMove; }
  void OnPress() override {
    PlaySound(Self());
    Hold(true);
    if (_name == "jump") Manager()._jump();
    if (_name == "exit") Manager()._exit();
  }
  void OnRelease() override { Hold(false); }
  void Hold(bool held) const { HoldWay(Manager()._moveLeft, Manager()._moveRight, held); }
};

/// Tells the game when the cat meets a "floor", an "edge" or the "end".
struct s56_game_catCollider : Component, ContactListener {
  Ref<s56_gameManager> _manager;
  FIELDS(_manager)

  void OnTriggerEnter(Collider& other) override {
    s56_gameManager& game = *_manager;
    if (IsNamed(other, "floor")) {
      game._catOnGround = true;
      VelocityOf(game._cat) = Vec2(0);
    } else if (IsNamed(other, "edge") && game._catCanMove) {
      game.SayWhy("edge");
      game.Start(&s56_gameManager::_IE_reStart);
      PlaySound(*game._sound_dead);
    } else if (IsNamed(other, "end") && game._catCanMove) {
      game.Start(&s56_gameManager::_IE_end);
    }
  }
};

/// A hazard, which the game names when it hurts the cat.
struct s56_game_hurtCollider : Component, ContactListener {
  Ref<s56_gameManager> _gameManager;
  std::string _what;
  FIELDS(_gameManager, _what)

  void OnTriggerEnter(Collider& other) override {
    if (!IsNamed(other, "catBody") || !_gameManager->_catCanMove) return;
    _gameManager->SayWhy(_what);
    _gameManager->Start(&s56_gameManager::_IE_catHurt);
  }
};

/// Springs a trap.
struct s56_game_triggerCollider : Component, ContactListener {
  Ref<Animator> _object;
  FIELDS(_object)

  void OnTriggerEnter(Collider& other) override {
    if (IsNamed(other, "catBody")) _object->Play("1");
  }
};

/// Fires a shell each time it is shown, the way that `_scale` faces.
struct s56_game_cannonShot : Component {
  /// The pool of shells.
  Link _bullet;
  Link _scale;
  FIELDS(_bullet, _scale)
  Link _bulletObject;

  void OnActivate() override {
    Object* shell = FirstInactiveChild(*_bullet);
    if (!shell) return;
    _bulletObject = shell;
    shell->Show();
    shell->MoveTo(Self().Position());
    VelocityOf(_bulletObject) = {_scale->LocalScale().x * -2, 0};
  }
};

/// Brings the cat to its own height as he comes out of its trigger.
struct s56_game_platformCollider : Component, ContactListener {
  void OnTriggerExit(Collider& other) override {
    if (IsNamed(other, "s56_cat")) other.Self().MoveTo({other.Self().Position().x, Self().Position().y});
  }
};

COMPONENTS(s56_gameManager, s56_gameButton, s56_game_catCollider, s56_game_hurtCollider,
           s56_game_triggerCollider, s56_game_cannonShot, s56_game_platformCollider)

}  // namespace
}  // namespace arcade
