#include "game/arcade/moving_parts.h"

// The tiger runs on the spot while the ring slides past, and jumps the higher the longer the button is held.

namespace arcade {
namespace {

/// Steps of a sixtieth of a second for which a held jump is lifted.
constexpr int kBoostFrames = 60;
constexpr Vec2 kFloorVelocity{-4, 0}, kBackgroundVelocity{-1, 0};
/// What the floor's speed loses in each frame once the ride is over.
constexpr float kBraking = 0.03f;

/// One ride. Its first child is shown for as long as the ride is live.
struct s75_manager : Puzzle {
  /// The body that jumps, and the figure that it carries.
  Link _tigerMove, _tiger;
  Link _floor, _bg;
  Link _successShow, _faildShow;
  float _jumpSpeed = 0;
  /// Added in each frame of a held jump.
  float _jumpSpeedAdd = 0;
  FIELDS(_tigerMove, _tiger, _floor, _bg, _successShow, _faildShow, _jumpSpeed, _jumpSpeedAdd)

  bool _canMove = false;
  /// Steps of boost that the held jump has left.
  int _count = 0;

  void OnOpen() override {
    _canMove = true;
    _floor->SetPosition(Vec3(0));
    _bg->SetPosition(Vec3(0));
    AnimatorOf(_tiger).Trigger("run");
  }

  void OnDeactivate() override { VelocityOf(_floor) = VelocityOf(_bg) = Vec2(0); }

  void OnFrame() override {
    Self().Child(0).SetShown(_canMove);
    Puzzle::OnFrame();
    VelocityOf(_bg) = _canMove ? kBackgroundVelocity : Vec2(0);
    Vec2& floor = VelocityOf(_floor);
    floor = _canMove ? kFloorVelocity : floor.x < 0 ? floor + Vec2(kBraking, 0) : Vec2(0);
  }

  void OnPad() override {
    if (Pressed(PadButton::kA) && Jump()) StartBoost(true);
    // What a short press left over must not lift him again later, in the air or off the floor.
    if (by_pad_ && !Held(PadButton::kA)) EndBoost();
  }

  // The held jump is lifted in each step of the physics, not in each frame drawn, so that a slow machine,
  // which draws fewer frames in the same time, jumps as high as a fast one.
  void OnFixedStep() override {
    if (_count <= 0) return;
    --_count;
    Boost();
  }

  void StartBoost(bool by_pad) {
    _count = kBoostFrames;
    by_pad_ = by_pad;
  }
  void EndBoost() { _count = 0; }

  /// Says whether he could. `_canClick` stays clear until he lands.
  bool Jump() {
    if (!_canClick || !_canMove) return false;
    _canClick = false;
    VelocityOf(_tigerMove) = {0, _jumpSpeed};
    AnimatorOf(_tiger).Trigger("jump");
    return true;
  }

  void Boost() const { VelocityOf(_tigerMove).y += _jumpSpeedAdd; }
  bool IsLive() const { return IsActive() && _canMove; }

 private:
  bool by_pad_ = false;
};

struct s75_button : ButtonOf<s75_manager> {
  s75_button() : ButtonOf(Look::Swell(1.3f)) {}

  void OnPress() override {
    if (Manager().Jump()) Manager().StartBoost(false);
  }
  void OnRelease() override { Manager().EndBoost(); }
};

/// Ends the ride at a "fireCollider" or at the "flagCollider".
struct s75_tigerBodyCollider : Component, ContactListener {
  Ref<s75_manager> _manager;
  FIELDS(_manager)

  void OnTriggerEnter(Collider& other) override {
    if (!_manager->IsLive()) return;
    if (IsNamed(other, "fireCollider")) {
      AnimatorOf(Game()._boy).Play("rideHit");
      other.Self().Parent().Parent().Get<Animator>().Play("1");
      AnimatorOf(_manager->_tiger).Trigger("hitFire");
      _manager->_canMove = false;
      After(3, &s75_tigerBodyCollider::_restart);
    } else if (IsNamed(other, "flagCollider")) {
      _manager->_canMove = false;
      After(2, &s75_tigerBodyCollider::_success);
    }
  }

  void _restart() { Finish(*_manager->_faildShow); }

  void _success() {
    AnimatorOf(_manager->_tiger).Trigger("stand");
    Finish(*_manager->_successShow);
  }

  void Finish(Object& outcome) const {
    outcome.Show();
    _manager->Self().Hide();
  }
};

/// Lets the tiger run and jump again when he lands on the "floorCollider".
struct s75_tigerFootCollider : Component, ContactListener {
  Ref<s75_manager> _manager;
  FIELDS(_manager)

  void OnCollisionEnter(Collider& other) override {
    if (!IsNamed(other, "floorCollider") || !_manager->IsLive()) return;
    Self().Child(0).Get<Animator>().Trigger("run");
    _manager->_canClick = true;
  }
};

COMPONENTS(s75_manager, s75_button, s75_tigerBodyCollider, s75_tigerFootCollider)

}  // namespace
}  // namespace arcade
