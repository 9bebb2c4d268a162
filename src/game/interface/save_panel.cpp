/*
 * Shows the slots in the asked mode and turns pad input into presses of the panel's own buttons,
 * which do the choosing and confirming.
 */
#include "game/interface/save_panel.h"

#include "game/interface/button.h"
#include "game/stagecraft/sound.h"

namespace interface {
namespace {

constexpr int kSlotsInRow = 4;
constexpr int kSlots = 2 * kSlotsInRow;

}  // namespace

void UI_save::Open(int mode) {
  _mode = mode;
  Self().Show();
  if (heading) ShowOnlyChild(*heading, _mode);
}

void UI_save::FindParts() {
  _8icon = Self().Child("icon");
  _confirm = Self().Child("confirm");
  choose_ = Self().Child("choose");
}

void UI_save::Check() const { CheckChildCount(*_8icon, kSlots, "slots"); }

void UI_save::OnOpen() {
  _choose = 0;
  choose_->Hide();
  _confirm->Hide();
}

void UI_save::OnFrame() {
  if (BackPressed()) return Self().Hide();
  if (Pressed(PadButton::kA)) return _confirm->Get<UI_Button>()._mouseDown();
  if (_CanBeControlled) ReadStick();
}

void UI_save::ReadStick() {
  // Sideways wins over up and down; down from slot 2 adds 4, giving slot 6.
  const int step = PushedX() != 0 ? PushedX() : -PushedY() * kSlotsInRow;
  if (step == 0) return;
  CoolDown();
  const int target = _choose + step;
  // With none chosen (0), right gives 1 and down 4; right from 4 runs on to 5.
  if (target < 1 || target > kSlots) return;
  _8icon->Child(target - 1).Get<UI_Button>()._mouseDown();
  PlaySound(Self());
}

COMPONENTS(UI_save)

}  // namespace interface
