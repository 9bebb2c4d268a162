// The remote control that walks the lamp room's robot along his gantry.

#include <algorithm>
#include <cmath>
#include <optional>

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
  /// However short a press, he walks at least this far.
  static constexpr float kStep = 0.5f;

  void OnFrame() override {
    const float x = _robot->Position().x;
    if (_goLeft) {
      Walk(x > kLeftEnd ? -1 : 0);
    } else if (_goRight) {
      Walk(x < kRightEnd ? 1 : 0);
    } else if (step_to_) {
      const float left = *step_to_ - x;
      if (std::abs(left) < kArrived) step_to_.reset();
      Walk(step_to_ ? (left < 0 ? -1 : 1) : 0);
    } else {
      Walk(0);
    }
    _close->SetShown(!_goLeft && !_goRight && !step_to_);
    Puzzle::OnFrame();
  }

  void OnPad() override {
    const int way = PushedX();
    if (way == pad_way_) return;
    if (pad_way_ != 0) Hold(pad_way_, false);
    if (way != 0) Hold(way, true);
    pad_way_ = way;
    _goLeft = way < 0;
    _goRight = way > 0;
  }

  /// A press that way begins, or ends: one that ends before he has gone a step sends him on to the step.
  void Hold(int way, bool held) {
    const float x = _robot->Position().x;
    if (held) {
      from_ = x;
      step_to_.reset();
    } else if (std::abs(x - from_) < kStep) {
      step_to_ = std::clamp(from_ + static_cast<float>(way) * kStep, kLeftEnd, kRightEnd);
    }
  }

  void OnDeactivate() override {
    _goLeft = _goRight = false;
    step_to_.reset();
    pad_way_ = 0;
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

 private:
  /// Nearer than a frame's walk.
  static constexpr float kArrived = 0.02f;
  float from_ = 0;
  std::optional<float> step_to_;
  int pad_way_ = 0;
};

/// "left" or "right": the robot walks for as long as it is held, and a step for a short press. It clicks with
/// its own audio source, if it has one.
struct s90_remotesButtonControl : ButtonOf<s90_remotesControl> {
  s90_remotesButtonControl() : ButtonOf(Look::Skin()) {}

  bool Accepts() const override { return Manager()._canClick; }
  void OnPress() override {
    if (Self().TryGet<AudioSource>()) PlaySound(Self());
    HoldWay(Manager()._goLeft, Manager()._goRight, true);
    Manager().Hold(StepX(Points()), true);
  }
  void OnRelease() override {
    HoldWay(Manager()._goLeft, Manager()._goRight, false);
    Manager().Hold(StepX(Points()), false);
  }
};

COMPONENTS(s90_remotesControl, s90_remotesButtonControl)

}  // namespace
}  // namespace puzzles
