/*
 * Runs a knife-throwing game in which a flying dagger is swapped for a landed knife, and the
 * landed knife decides when play goes on. Aim moves the cross-hair, and Throw starts _IE_shot,
 * which flies the dagger there and shows a hidden child of _daggerOnPlate. That knife reacts to
 * the trigger it enters and then has the game's _IE_continue run, which hands out the next knife
 * or ends the round. _canShot stays false from a throw until the next knife is ready, so throws do
 * not overlap.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/puzzles/button.h"
#include "game/state/world_map.h"

namespace arcade {
namespace {

using namespace puzzles;

// Compared with _hitCount once no knife is left: 3 hits fail, 4 or 5 pass, and 6 also earn the
// medal.
constexpr int kHitsToPass = 4, kHitsForMedal = 6;
constexpr AchievementId kMedal = AchievementId::achievement_7;

/// Knives thrown at a cross-hair, one for each icon under "UI_dagger".
struct s74_knifeGame : Puzzle {
  Link _daggerOnPlate, _shotBodyShow, _tryAgainShow, _passShow, _button;
  FIELDS(_daggerOnPlate, _shotBodyShow, _tryAgainShow, _passShow, _button)

  void Check() const override {
    CheckWrite(CellArray::scene, Shared<WorldMap>().Achievements().at(static_cast<int>(kMedal)).reached);
  }

  /// The game's own parts, found among its children by name each time it opens.
  Link _aim, _point, _dagger, _firePosition, _scaleDagger, _UI_dagger;
  /// One knife for each icon under "UI_dagger".
  int _knifeNum = 0;
  // _shotCount is also the index of the next icon to hide.
  int _shotCount = 0, _hitCount = 0;
  // Gates both Aim and Throw.
  bool _canShot = false;

  Object& CrossHair() const { return *_aim; }
  Object& Dagger() const { return *_dagger; }
  Object& Icons() const { return *_UI_dagger; }
  bool KnivesLeft() const { return _shotCount < _knifeNum; }

  void FindParts() override {
    _aim = Self().Child("aim");
    _point = Self().Child("point");
    _dagger = Self().Child("dagger");
    _scaleDagger = Self().Child("scaleDagger");
    _firePosition = Self().Child("firePosition");
    _UI_dagger = Self().Child("UI_dagger");
  }

  void OnOpen() override {
    _knifeNum = _UI_dagger->ChildCount();
    After(1, &s74_knifeGame::_v_canShot);
  }
  void _v_canShot() { _canShot = true; }

  void OnFrame() override {
    Puzzle::OnFrame();
    // Dot i sits i/8 of the way from the cross-hair to the fire position: dot 0 on the cross-hair,
    // dot 4 half way.
    const Vec3 from = CrossHair().Position(), to = _firePosition->Position();
    for (Object& dot : _point->Children())
      dot.SetPosition(glm::mix(from, to, 0.125f * static_cast<float>(dot.IndexInParent())));
  }

  void OnPad() override {
    Aim(PushedX(), PushedY());
    if (Pressed(PadButton::kA)) Throw();
  }

  void Aim(int x, int y) {
    if (!_canShot) return;
    Vec2 at = CrossHair().Position();
    // The limit is tested before the step, so the cross-hair can end up to one step beyond it. An
    // x of 0 takes the left-hand test and adds nothing.
    if (x > 0 ? at.x < 4.5f : at.x > -5) at.x += 0.1f * static_cast<float>(x);
    if (y > 0 ? at.y < 4.5f : at.y > -4.5f) at.y += 0.1f * static_cast<float>(y);
    CrossHair().MoveTo(at);
  }

  void Throw() {
    if (_canShot) Start(&s74_knifeGame::_IE_shot);
  }

  void ShowControls(bool shown) const {
    CrossHair().SetShown(shown);
    _point->SetShown(shown);
    _button->SetShown(shown);
  }

  // Puts the one flying dagger back at its starting place. It leaves _canShot alone, so each
  // caller decides when throwing opens again.
  void TakeNextKnife() const {
    Dagger().Get<Animator>().Play("0");
    Dagger().SetPosition(Vec3(8, -4, 0));
    Dagger().SetLocalScale(Vec3(1));
    ShowControls(true);
  }

  Routine _IE_shot() {
    _canShot = false;
    co_await Seconds(0.02f);
    // The first throw hides icon 0 and makes the count 1, so from here on KnivesLeft tells whether
    // another knife follows this one.
    if (KnivesLeft()) Icons().Child(_shotCount++).Hide();
    Object& dagger = Dagger();
    dagger.Get<Animator>().Play("1");
    _scaleDagger->Show();
    ShowControls(false);
    const Vec2 target = CrossHair().Position();
    while (Distance(dagger.Position(), target) > 0.5f) {
      const Vec2 at = dagger.Position();
      // The first term shrinks with the distance, 6 at 3 units and 2 at 1 unit, so the dagger
      // slows as it nears. The Direction term keeps it moving at the end. The loop corrects the
      // course every 0.1 seconds.
      dagger.Get<Body>().velocity = 2.f * (target - at) + Direction(at, target);
      co_await Seconds(0.1f);
    }
    dagger.Get<Body>().velocity = Vec2(0);
    dagger.Get<Animator>().Play("2");
    // Hidden children are the free knives. Showing one runs its OnActivate, so it is put in place
    // first.
    if (Object* stuck = FirstInactiveChild(*_daggerOnPlate)) {
      stuck->SetPosition(dagger.Position());
      stuck->SetLocalAngle(static_cast<float>(RandomInt(0, 360)));
      stuck->Show();
    } else {
      // With no knife left to stick, none would ever call for the next throw.
      Start(&s74_knifeGame::_IE_continue);
    }
  }

  // Takes over from the knife's own _IE_continue after a hit on the body, so the next knife comes
  // after 4 seconds instead of 1.
  Routine _IE_shotBody() {
    co_await Seconds(1);
    _shotBodyShow->Show();
    co_await Seconds(3);
    Start(&s74_knifeGame::_IE_continue);
  }

  // Reached once for a throw, by whichever path ends it. In the two closing branches _canShot
  // stays false, and _IE_restart is what sets it again.
  Routine _IE_continue() {
    if (KnivesLeft()) {
      co_await Seconds(0.1f);
      TakeNextKnife();
      _canShot = true;
    } else if (_hitCount < kHitsToPass) {
      co_await Seconds(1);
      _tryAgainShow->Show();
    } else {
      _passShow->Show();
      if (_hitCount != kHitsForMedal) co_return;
      Game()._save_scene[Shared<WorldMap>().Achievements().at(static_cast<int>(kMedal)).reached] = 1;
      GameManager::UnLockAchievement(kMedal);
    }
  }

  // Hiding the landed knives returns them to the pool that _IE_shot draws from. _knifeNum needs no
  // reset, because the icons are only hidden and shown.
  Routine _IE_restart() {
    _shotCount = _hitCount = 0;
    HideChildren(*_daggerOnPlate);
    for (Object& icon : Icons().Children()) icon.Show();
    TakeNextKnife();
    co_await Seconds(1);
    _canShot = true;
  }
};

/// A knife that has landed. The trigger that it lies in says what came of the throw.
struct s74_knifeCollider : Component, ContactListener {
  Ref<s74_knifeGame> _manager;
  Link _knifeFall;
  FIELDS(_manager, _knifeFall)

  void Play(const char* state) const { Self().Child(0).Get<Animator>().Play(state); }

  // The pool reuses its knives, so both routines start afresh each time one is shown.
  void OnActivate() override {
    Start(&s74_knifeCollider::_IE_shotPlate);
    Start(&s74_knifeCollider::_IE_continue);
  }

  Routine _IE_shotPlate() {
    co_await Seconds(0.1f);
    Play("1");
  }

  Routine _IE_continue() {
    co_await Seconds(1);
    _manager->Start(&s74_knifeGame::_IE_continue);
  }

  void OnTriggerEnter(Collider& other) override {
    const std::string& place = other.Self().Name();
    if (place == "outCollider") {
      log::Info("出界了");
      if (Object* falling = FirstInactiveChild(*_knifeFall)) {
        falling->SetPosition(Self().Position());
        falling->Show();
      }
      // Started on the manager, not on this knife, because the knife hides itself next.
      _manager->Start(&s74_knifeGame::_IE_continue);
      Self().Hide();
    } else if (place == "redCircle") {
      log::Info("射中红圈");
      ++_manager->_hitCount;
    } else if (place == "bodyCollider") {
      log::Info("射中人偶");
      // Otherwise this knife's 1-second wait would also call the game's _IE_continue, beside the
      // call that ends _IE_shotBody.
      Stop(&s74_knifeCollider::_IE_continue);
      _manager->Start(&s74_knifeGame::_IE_shotBody);
    }
  }

  // Tosses the knife up to 3 units a second to either side and upwards, then lets gravity pull it
  // down until _stopFall ends it 3 seconds later.
  void _fall() {
    Play("2");
    Body& body = Self().Get<Body>();
    body.gravity_scale = 2;
    body.velocity = {RandomFloat(-3, 3), RandomFloat(0, 3)};
    After(3, &s74_knifeCollider::_stopFall);
  }

  void _stopFall() {
    Play("0");
    Body& body = Self().Get<Body>();
    body.gravity_scale = 0;
    body.velocity = Vec2(0);
  }

  ACTIONS(&s74_knifeCollider::_fall, &s74_knifeCollider::_stopFall)
};

/// Acts at once on a press, so that a tap too short for a frame still aims or throws, and then over and over
/// for as long as it is held.
struct s74_button : ButtonOf<s74_knifeGame> {
  void OnPress() override {
    OnRepeat();
    Repeat();
  }
  void OnRepeat() override {
    // Repeats from a held button do no harm during a throw, as both calls return while _canShot is
    // false.
    _name == "shot" ? Manager().Throw() : Manager().Aim(StepX(Points()), StepY(Points()));
  }
};

// Begins a new round whenever its object is shown. The routine runs on the manager.
struct s74_restart : Component {
  Ref<s74_knifeGame> _manager;
  FIELDS(_manager)

  void OnActivate() override { _manager->Start(&s74_knifeGame::_IE_restart); }
};

COMPONENTS(s74_knifeGame, s74_knifeCollider, s74_button, s74_restart)

}  // namespace
}  // namespace arcade
