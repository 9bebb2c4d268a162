// The remote control that walks the lamp room's robot along his gantry.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/puzzles/button.h"

namespace puzzles {
namespace {

struct s90_remotesControl : Puzzle {
  /// A body, whose first child has the animator.
  Link _robot;
  Link _close;
  FIELDS(_robot, _close)

  bool _goLeft = false, _goRight = false;

  static constexpr float kLeftEnd = -2.7f, kRightEnd = 3.65f;

  void OnFrame() override {
    _close->SetShown(!_goLeft && !_goRight);
    const float x = _robot->Position().x;
    if (_goLeft) {
      Walk(x > kLeftEnd ? -1 : 0);
    } else {
      Walk(_goRight && x < kRightEnd ? 1 : 0);
    }
    Puzzle::OnFrame();
  }

  void OnPad() override {
    _goLeft = PushedX() < 0;
    _goRight = PushedX() > 0;
  }

  void OnDeactivate() override {
    _goLeft = _goRight = false;
    if (_robot) Walk(0);
  }

  void Walk(int step) const {
    _robot->Get<Body>().velocity = Vec2(step, 0);
    Animator& animator = _robot->Child(0).Get<Animator>();
    if (step == 0) {
      animator.Trigger("stand");
    } else {
      animator.Play(step < 0 ? "walkL" : "walkR");
    }
  }
};

/// "left" or "right": the robot walks for as long as it is held. It clicks with its own audio source, if it
/// has one.
struct s90_remotesButtonControl : ButtonOf<s90_remotesControl> {
  s90_remotesButtonControl() : ButtonOf(Look::Skin()) {}

  bool Accepts() const override { return Manager()._canClick; }
  void OnPress() override {
    if (Self().TryGet<AudioSource>()) PlaySound(Self());
    HoldWay(Manager()._goLeft, Manager()._goRight, true);
  }
  void OnRelease() override { HoldWay(Manager()._goLeft, Manager()._goRight, false); }
};

COMPONENTS(s90_remotesControl, s90_remotesButtonControl)

}  // namespace
}  // namespace puzzles
