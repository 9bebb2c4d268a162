/*
 * Turns pad input into a choice among buttons, checked once a frame: a press goes to the chosen
 * button, and a push first reveals a hidden highlight, then moves it. Revealing and moving both
 * start the same pause, during which presses still count but pushes do not.
 */
#include "game/interface/button_cursor.h"

#include "game/interface/button.h"
#include "game/stagecraft/sound.h"
#include "game/state/controls.h"

namespace interface {

void UI_buttonController::OnActivate() {
  _CanControl = true;
  After(0.1f, &UI_buttonController::_start);
}

void UI_buttonController::_start() {
  _ControlCD = true;
  if (_button.empty()) return;
  _buttonChoosePic->SetShown(Game().UsesPad());
  _buttonChoosePic->MoveTo(_button.at(_choose)->Position());
}

void UI_buttonController::OnFrame() {
  if (_button.empty()) return;
  if (Pressed(PadButton::kA)) return _button.at(_choose)->Get<UI_Button>()._mouseDown();
  const int step = _HorizontalOrVertical ? PushedX() : -PushedY();
  if (!_ControlCD || !_CanControl) return;
  // Whoever cannot see where the choice is gets shown first: by the pad being taken up, or by a push.
  if (!_buttonChoosePic->IsActive() && (Game().UsesPad() || step != 0)) return Reveal();
  if (step != 0) Move(step);
}

void UI_buttonController::Reveal() {
  _buttonChoosePic->Show();
  _buttonChoosePic->MoveTo(_button.at(_choose)->Position());
  // The pause keeps the push that revealed the highlight from moving it in the very next frame.
  Start(&UI_buttonController::_IECD);
}

void UI_buttonController::Move(int step) {
  Start(&UI_buttonController::_IECD);
  PlaySound(Self());
  const int count = static_cast<int>(_button.size());
  // Adding count keeps a step back from the first button in range: of three, (0 - 1 + 3) % 3 gives
  // 2, the last.
  _choose = (_choose + step + count) % count;
  _buttonChoosePic->MoveTo(_button[_choose]->Position());
}

Routine UI_buttonController::_IECD() {
  // True means ready, so the flag is false while the pause lasts.
  _ControlCD = false;
  co_await Seconds(0.2f);
  _ControlCD = true;
}

COMPONENTS(UI_buttonController)

}  // namespace interface
