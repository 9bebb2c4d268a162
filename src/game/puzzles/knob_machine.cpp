// The engine's panel: six knobs in rows of two, each of which turns by quarters.

#include <array>

#include "game/puzzles/button.h"

namespace puzzles {
namespace {

constexpr int kKnobs = 6;
constexpr int kColumns = 2;
constexpr int kQuarters = 4;
constexpr std::array<int, kKnobs> kRunningSetting{3, 2, 1, 0, 3, 1};
constexpr Vec2 kArrowAboveKnob{0, 0.8f};

/// Has the children "chooseArrow", "knob" and "close", and an audio source for its click.
struct s14_machineBig : Puzzle {
  /// Each knob's quarter turns, clockwise from the top.
  std::array<int, kKnobs> _knob{};
  int _nowChooseKnob = 0;
  Link _successShowObject;
  FIELDS(_knob, _nowChooseKnob, _successShowObject)

  Link _object_chooseArrow, _object_knob, _close;

  void FindParts() override {
    _object_chooseArrow = Self().Child("chooseArrow");
    _object_knob = Self().Child("knob");
    _close = Self().Child("close");
  }

  void Check() const override { CheckChildCount(*_object_knob, kKnobs, "knobs"); }

  void OnOpen() override { ShowKnobs(); }

  void _mouseDown(int knob) {
    if (!_canClick || IsSolved()) return;
    _knob.at(knob) = Wrap(_knob.at(knob) + 1, kQuarters);
    Start(&s14_machineBig::_IE_canClick);
    ShowKnobs();
  }

  void OnPad() override {
    if (!_canClick) return;
    if (const int step = PushedX()) Select(Wrap(_nowChooseKnob + step, kKnobs));
    if (const int step = PushedY()) Select(_nowChooseKnob - step * kColumns);
    if (Pressed(PadButton::kA)) _mouseDown(_nowChooseKnob);
  }

  void OnFrame() override {
    Puzzle::OnFrame();
    _object_chooseArrow->SetShown(PadInHand());
    _object_chooseArrow->MoveTo(Vec2(_object_knob->Child(_nowChooseKnob).Position()) + kArrowAboveKnob);
    if (!IsSolved()) return;
    _canClick = false;
    _close->Hide();
    _successShowObject->Show();
  }

  Routine _IE_canClick() {
    PlaySound(Self());
    co_await CoolDown(0.2f);
  }

  bool IsSolved() const { return _knob == kRunningSetting; }

  void Select(int knob) {
    if (knob < 0 || knob >= kKnobs) return;
    _nowChooseKnob = knob;
    Start(&s14_machineBig::_IE_canClick);
  }

  void ShowKnobs() const {
    for (int i = 0; i < kKnobs; ++i) _object_knob->Child(i).SetLocalAngle(-90.f * _knob[i]);
  }
};

/// A knob, named by its index.
struct s14_machineBigClick : ButtonOf<s14_machineBig> {
  void OnPress() override { Manager()._mouseDown(Number()); }
};

COMPONENTS(s14_machineBig, s14_machineBigClick)

}  // namespace
}  // namespace puzzles
