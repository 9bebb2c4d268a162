// The fortune machine's pointer, which stands on one of two answers until one is chosen.

#include <algorithm>

#include "game/puzzles/button.h"

namespace puzzles {
namespace {

struct s50_computer : Puzzle {
  /// The answer pointed at, 0 or 1. It stays there from one showing to the next.
  int _choose = 0;
  Link _point;
  /// Where the pointer stands for each answer, and what each answer shows.
  std::vector<Link> _pointPosition, _chooseshow;
  /// The on-screen buttons, for the pointer only.
  Link _button;
  FIELDS(_choose, _point, _pointPosition, _chooseshow, _button)

  static constexpr int kAnswers = 2;

  void Check() const override {
    if (_pointPosition.size() != kAnswers || _chooseshow.size() != kAnswers)
      throw SceneError("the machine has two answers: _pointPosition and _chooseshow need two each");
    if (_choose < 0 || _choose >= kAnswers) throw SceneError("_choose must be 0 or 1");
  }

  void OnOpen() override { _button->SetShown(GameManager::_instance() && !Game().UsesPad()); }

  void OnPad() override {
    if (!_canClick) return;
    if (const int x = PushedX()) Point(x);
    if (Pressed(PadButton::kA)) _ok();
    if (Pressed(PadButton::kB)) _cancel();
  }

  void _left() { Point(-1); }
  void _right() { Point(1); }

  /// Moves towards one side; against the end it stays, but still takes no input for a moment.
  void Point(int step) {
    if (!_canClick) return;
    _choose = std::clamp(_choose + step, 0, kAnswers - 1);
    Start(&s50_computer::_IE_canClick);
  }

  void _ok() {
    if (!_canClick) return;
    _chooseshow[_choose]->Show();
    Self().Hide();
  }

  void _cancel() {
    if (!_canClick) return;
    Self().Hide();
    Game().HoldCharacters(false);
  }

  Routine _IE_canClick() {
    _point->MoveTo(_pointPosition[_choose]->Position());
    co_await CoolDown(0.2f);
  }
};

struct s50_button : ButtonOf<s50_computer> {
  s50_button() : ButtonOf(Look::Skin()) {}

  bool Accepts() const override { return Manager()._canClick; }

  void OnPress() override {
    PlaySound(Self());
    if (Points() != Way::kNone) Manager().Point(StepX(Points()));
    if (_name == "ok") Manager()._ok();
    if (_name == "cancel") Manager()._cancel();
  }
};

COMPONENTS(s50_computer, s50_button)

}  // namespace
}  // namespace puzzles
