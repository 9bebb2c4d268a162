#include "game/arcade/moving_parts.h"
#include "game/stagecraft/prop_motion.h"
#include "game/state/named_cells.h"

// The claw that never holds on to a doll, but will lift a boy.

namespace arcade {
namespace {

constexpr float kLeftEnd = -3.85f, kRightEnd = 7;
constexpr float kClawSpeed = 2;
constexpr float kCatchBeyond = 6.5f;
constexpr float kGrabReach = 0.4f;

/// One go on the machine: it is steered, dropped once, and hides itself when the claw is home again.
struct s30_control : Puzzle {
  Link _claw;
  /// The grab point, which pins the doll for as long as it is shown.
  Link _clawPosition;
  std::vector<Link> _doll;
  Link _button, _catchPlayer;
  FIELDS(_claw, _clawPosition, _doll, _button, _catchPlayer)

  bool _leftButtonDown = false, _rightButtonDown = false;
  bool _canControl = false;
  Link _nearDoll;
  Vec3 _nearDollBackPosition{0};

  void OnOpen() override {
    AnimatorOf(_claw).Play("start");
    _canControl = true;
    Start(&s30_control::_IE_move);
  }

  void OnPad() override {
    if (!_canControl) return;
    _rightButtonDown = PushedX() > 0;
    _leftButtonDown = PushedX() < 0;
    if (Pressed(PadButton::kA)) Start(&s30_control::_IE_claw);
  }

  Routine _IE_move() {
    while (true) {
      co_await Seconds(0.1f);
      if (_canControl) Travel(_rightButtonDown ? Way::kRight : _leftButtonDown ? Way::kLeft : Way::kNone);
    }
  }

  Routine _IE_claw() {
    if (!std::exchange(_canControl, false)) co_return;
    _button->Hide();
    ++Game()._save_scene[cell::kClawDrops];
    _leftButtonDown = _rightButtonDown = false;
    Travel(Way::kNone);
    Game().HoldCharacters(false);

    co_await Seconds(2);
    AnimatorOf(_claw).Play("claw");
    co_await Seconds(4);
    Grab();
    co_await Seconds(2);
    _clawPosition->Hide();
    if (_nearDoll) Start(&s30_control::_IE_dollDown);
    co_await Seconds(1);

    while (Travel(Way::kLeft)) co_await Seconds(0.1f);
    AnimatorOf(_claw).Play("putDown");
    co_await Seconds(1);
    _button->Show();
    Self().Hide();
  }

  Routine _IE_dollDown() {
    while (Distance(_nearDoll->Position(), _nearDollBackPosition) > 0.3f) {
      VelocityOf(_nearDoll) = Direction(_nearDoll->Position(), _nearDollBackPosition) * 7.f;
      co_await Seconds(0.03f);
    }
    VelocityOf(_nearDoll) = Vec2(0);
    _nearDoll->SetPosition(_nearDollBackPosition);
  }

 private:
  /// Sets the claw going, or stops it at the end of its rail. Says whether it moves.
  bool Travel(Way way) const {
    const float x = _claw->Position().x;
    const bool moves = (way == Way::kRight && x < kRightEnd) || (way == Way::kLeft && x > kLeftEnd);
    VelocityOf(_claw) = moves ? Step(way) * kClawSpeed : Vec2(0);
    AnimatorOf(_claw).SetInt(moves ? 1 : 0);
    return moves;
  }

  void Grab() {
    _nearDoll = nullptr;
    for (const Link& doll : _doll) {
      if (std::abs(doll->Position().x - _clawPosition->Position().x) < kGrabReach) _nearDoll = doll;
    }
    if (_nearDoll) _nearDollBackPosition = _nearDoll->Position();
    _clawPosition->Get<up_toPosition>()._object = {_nearDoll};
    _clawPosition->Show();

    if (_claw->Position().x > kCatchBeyond && Game()._save_scene[cell::kBoyCatchable] == 1 &&
        Game()._playerCanMove()) {
      _catchPlayer->Show();
    }
  }
};

/// "left" and "right" are held; "shot" drops the claw when it is let go.
struct s30_button : ButtonOf<s30_control> {
  s30_button() : ButtonOf(Look::Swell(1.1f)) {}

  void OnPress() override { Hold(true); }
  void OnRelease() override {
    Hold(false);
    if (_name == "shot") Manager().Start(&s30_control::_IE_claw);
  }
  void Hold(bool held) const { HoldWay(Manager()._leftButtonDown, Manager()._rightButtonDown, held); }
};

COMPONENTS(s30_control, s30_button)

}  // namespace
}  // namespace arcade
