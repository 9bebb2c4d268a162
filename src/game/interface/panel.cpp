/*
 * Keeps a panel's open flag and stick control in step with its activation.
 */
#include "game/interface/panel.h"

namespace interface {

void Panel::OnActivate() {
  _CanBeControlled = true;
  // The flag changes before the hook runs, on closing too.
  SetOpen(true);
  OnOpen();
}

void Panel::OnDeactivate() {
  SetOpen(false);
  OnClose();
}

void Panel::SetOpen(bool open) {
  SpendPresses();
  if (is_open_) Game().*is_open_ = open;
}

Routine Panel::_IE_CanBeControlled() {
  _CanBeControlled = false;
  co_await Seconds(0.2f);
  _CanBeControlled = true;
}

}  // namespace interface
