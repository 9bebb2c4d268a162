#include "engine/audio/audio_source.h"
#include "engine/core/environment.h"
#include "engine/graphics/camera.h"
#include "game/arcade/moving_parts.h"
#include "game/interface/lines.h"
#include "game/state/named_cells.h"

// The duel on the dodgem floor. The boss takes aim and charges in a straight line; whoever has his weak side
// rammed loses one of three lives.

namespace arcade {
namespace {

constexpr int kLives = 3;
/// A defeat with more hits than this behind it brings the offer to skip.
constexpr int kHitsBeforeSkip = 7;
constexpr float kRushSpeed = 5;

/// The groups of `_bossTalk`.
enum Talk { kOpening, kAfterHitting, kAfterBeingHit };

struct s34_2_gameManager : Component {
  Link _car, _rocker, _boss, _bossCar;
  /// After a hit, the group's child 0 is for two lives left and child 2 for none.
  std::vector<Link> _bossTalk;
  Link _cameraShock, _showBlack;
  /// Child 0 holds the player's lights and child 1 the boss's.
  Link _scoringLight;
  Link _sound_gameStart, _sound_score, _sound_bgm;
  Link _winShow, _skipGame;
  float _carSpeed = 0;
  FIELDS(_car, _rocker, _boss, _bossCar, _bossTalk, _cameraShock, _showBlack, _scoringLight, _sound_gameStart,
         _sound_score, _sound_bgm, _winShow, _skipGame, _carSpeed)
  ACTIONS(&s34_2_gameManager::StartBout)

  Link _playerScoringLight, _bossScoringLight;
  int _playerScore = kLives, _bossScore = kLives;
  /// Each side's bumper counts only while it can move.
  bool _carCanMove = false, _bossCanMove = false;
  Vec2 _playerCarStartPosition{0}, _bossCarStartPosition{0};

  /// A remark after each hit and a light for each life, as many as the lives.
  void Check() const override {
    if (std::ssize(_bossTalk) <= kAfterBeingHit) throw SceneError("_bossTalk needs three groups");
    for (const Talk talk : {kAfterHitting, kAfterBeingHit}) {
      if (_bossTalk[talk]->ChildCount() != kLives)
        throw SceneError("_bossTalk's group {} has {} remarks for {} lives", int{talk},
                         _bossTalk[talk]->ChildCount(), kLives);
    }
    if (_scoringLight->ChildCount() != 2) throw SceneError("_scoringLight needs a group for each side");
    for (const Object& lights : _scoringLight->Children()) {
      if (lights.ChildCount() != kLives)
        throw SceneError("\"{}\" has {} lights for {} lives", lights.Name(), lights.ChildCount(), kLives);
    }
  }

  void OnActivate() override {
    _playerScore = _bossScore = kLives;
    _playerCarStartPosition = _car->Position();
    _bossCarStartPosition = _bossCar->Position();
    _playerScoringLight = _scoringLight->Child(0);
    _bossScoringLight = _scoringLight->Child(1);
    _carCanMove = false;
    _bossCanMove = true;
    if (IsPhone(Env().platform)) _rocker->Show();
    StartBout();
  }

  void OnFrame() override {
    if (!_carCanMove) return;
    Vec2& velocity = VelocityOf(_car);
    if (Game()._controlType != kTouch && Stick() != Vec2(0)) velocity = Stick() * _carSpeed;
    AnimatorOf(_car).Play(glm::length(velocity) > 1 ? "run" : "stand");
    if (std::abs(velocity.x) > 0.5f) FaceByScale(*_car, velocity.x > 0);
  }

  /// Also what declining the offer to skip does.
  void StartBout() { Start(&s34_2_gameManager::_IE_gameStart); }

  Routine _IE_gameStart() {
    co_await Seconds(1);
    _sound_gameStart->Show();
    for (const bool lit : {true, false, true, false}) {
      _scoringLight->SetShown(lit);
      co_await Seconds(0.2f);
    }
    _scoringLight->Show();
    _bossTalk.at(kOpening)->Child(0).Show();
    co_await Seconds(5);
    // Nobody is charged at before the rules have been read to the end, however long they take to read.
    while (interface::LinesBeingRead()) co_await NextFrame();
    PlaySound(*_sound_bgm);
    Start(&s34_2_gameManager::_IE_bossRush);
  }

  Routine _IE_bossRush() {
    co_await Seconds(1);
    _carCanMove = true;
    _bossFacePlayer();
    AnimatorOf(_bossCar).Play("readyRun");
    co_await Seconds(2);
    _bossFacePlayer();
    const Vec2 rush = TowardsPlayer(*_bossCar) * kRushSpeed;
    while (true) {
      VelocityOf(_bossCar) = rush;
      co_await Seconds(0.1f);
    }
  }

  Routine _IE_bossHitWall() {
    _bossCanMove = false;
    BounceBossBack();
    co_await Seconds(1);
    _bossCanMove = true;
    Start(&s34_2_gameManager::_IE_bossRush);
  }

  Routine _IE_boyHitBoss() {
    TakeLife(_bossScore);
    Stop(&s34_2_gameManager::_IE_bossRush);
    Stop(&s34_2_gameManager::_IE_bossHitPlayer);
    Stop(&s34_2_gameManager::_IE_bossHitWall);
    AnimatorOf(_car).Play("hit");
    VelocityOf(_car) = TowardsPlayer(*_bossCar) * 7.f;
    AnimatorOf(_bossCar).Play("crash");
    AnimatorOf(_boss).Play("driveCrash");
    co_await Seconds(1);
    _bossFacePlayer();
    Remark(kAfterBeingHit, _bossScore);
    co_await Seconds(5);
    _resetPosition();
  }

  Routine _IE_bossHitPlayer() {
    ++Game()._save_scene[cell::kTimesRammed];
    TakeLife(_playerScore);
    VelocityOf(_car) = TowardsPlayer(Self()) * 3.f;
    AnimatorOf(_car).Play("crash");
    AnimatorOf(Game()._boy).Play("driveCrash");
    BounceBossBack();
    co_await Seconds(1);
    Remark(kAfterHitting, _playerScore);
    co_await Seconds(_playerScore > 0 ? 5 : 8);
    _resetPosition();
  }

  void _resetPosition() {
    _showBlack->Show();
    _car->SetPosition({_playerCarStartPosition, 0});
    FaceByScale(*_car, false);
    _bossCar->SetPosition({_bossCarStartPosition, 0});
    FaceByScale(*_bossCar, true);
    _bossCanMove = true;

    if (_playerScore == 0) {
      _playerScore = _bossScore = kLives;
      _showScore();
      Game()._save_scene[cell::kTimesRammed] > kHitsBeforeSkip ? _skipGame->Show() : StartBout();
    } else if (_bossScore == 0) {
      _winShow->Show();
      _rocker->Hide();
      Self().Hide();
    } else {
      Start(&s34_2_gameManager::_IE_bossRush);
    }
  }

  void _showScore() const {
    ShowLights(*_bossScoringLight, _bossScore);
    ShowLights(*_playerScoringLight, _playerScore);
  }

  void _bossFacePlayer() const { FaceByScale(*_bossCar, _car->Position().x > _bossCar->Position().x); }

 private:
  static void ShowLights(const Object& lights, int lit) {
    for (int i = 0; i < lights.ChildCount(); ++i) lights.Child(i).SetShown(i < lit);
  }

  Vec2 TowardsPlayer(const Object& from) const { return Direction(from.Position(), _car->Position()); }

  /// Halts the bout as well, so that an overlap of several steps scores once.
  void TakeLife(int& lives) {
    _sound_score->Show();
    lives = std::max(lives - 1, 0);
    _showScore();
    _carCanMove = _bossCanMove = false;
  }

  void BounceBossBack() {
    Stop(&s34_2_gameManager::_IE_bossRush);
    AnimatorOf(_bossCar).Play("stand");
    VelocityOf(_bossCar) *= -1;
    _cameraShock->Show();
  }

  void Remark(Talk talk, int lives_left) const {
    if (lives_left == 0) _sound_bgm->Get<AudioSource>().Stop();
    _bossTalk.at(talk)->Child(kLives - 1 - lives_left).Show();
  }
};

/// A bumper: "carHit" on the player's car, "bossHit" on the boss's.
struct s34_2_carCollider : Component, ContactListener {
  Ref<s34_2_gameManager> _gameManager;
  FIELDS(_gameManager)
  std::string _name;

  void OnActivate() override { _name = Self().Name(); }

  void OnTriggerStay(Collider& other) override {
    s34_2_gameManager& duel = *_gameManager;
    if (_name == "carHit" && duel._carCanMove) {
      if (IsNamed(other, "bossHurt")) duel.Start(&s34_2_gameManager::_IE_boyHitBoss);
    } else if (_name == "bossHit" && duel._bossCanMove) {
      if (IsNamed(other, "carHurt")) duel.Start(&s34_2_gameManager::_IE_bossHitPlayer);
      if (IsNamed(other, "wheelCollider")) {
        other.Self().Parent().Get<Animator>().Play("1");
        duel.Start(&s34_2_gameManager::_IE_bossHitWall);
      }
    }
  }
};

/// The joystick on a phone's screen. Any drag is full speed.
struct s34_2_rocker : Component, DragListener {
  /// How far the knob goes, in screen pixels.
  static constexpr float kReach = 140;

  Link _ball, _car;
  Ref<s34_2_gameManager> _manager;
  FIELDS(_ball, _car, _manager)
  float _carSpeed = 0;
  Vec2 _moveDirection{0};

  void OnActivate() override { _carSpeed = _manager->_carSpeed; }
  // Hidden under the finger, it would hear of no release.
  void OnDeactivate() override { Center(); }
  void OnPointerUp(const PointerEvent&) override { Center(); }

  void OnDrag(const PointerEvent& event) override {
    const View view = CurrentView();
    const Vec2 center = view.ToScreen(Self().Position());
    _moveDirection = Direction(center, event.position);
    _ball->MoveTo(view.ToWorld(center + _moveDirection * std::min(Distance(center, event.position), kReach)));
  }

  void OnFrame() override {
    if (Game()._controlType == kTouch && _manager->_carCanMove && _moveDirection != Vec2(0)) {
      VelocityOf(_car) = _carSpeed * _moveDirection;
    }
  }

  void Center() {
    _ball->SetLocalPosition(Vec3(0));
    _moveDirection = Vec2(0);
  }
};

COMPONENTS(s34_2_gameManager, s34_2_carCollider, s34_2_rocker)

}  // namespace
}  // namespace arcade
