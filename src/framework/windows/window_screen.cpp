/*
 * Runs screens through opening and closing, calling the screen's own hook before the manager's
 * signal at each stage, and handles the windows' order among siblings.
 */
#include "framework/windows/window_screen.h"

#include "engine/ui/rect.h"
#include "framework/windows/window_manager.h"

namespace framework {

WindowManager& WindowScreen::Manager() const { return Shared<WindowControl>(); }

void WindowScreen::SetScreenShow(const ScreenArgs& args) {
  if (isOpened) return;
  // Set before OnShowIng, because SetScreenClose ignores a screen that is not open and the hook
  // may close it.
  isOpened = true;
  Target().Show();
  OnShowIng(args);
  // A screen that has closed itself by now must not be announced as open.
  if (isOpened) Manager().On_ShowingHandle(*this);
  if (!isOpened) return;
  isShowed = true;
  OnShowed();
  Manager().On_ShowedHandle(*this);
}

void WindowScreen::SetScreenClose() {
  // While isOpened is still true, closing_ stops a second close from within OnClosing or a
  // listener.
  if (!isOpened || std::exchange(closing_, true)) return;
  Guard([this] {
    OnClosing();
    Manager().On_ClosingHandle(*this);
  });
  closing_ = false;
  SetClose();
}

void WindowScreen::SetClose() {
  isOpened = isShowed = false;
  Target().Hide();
  OnClosed();
  Manager().On_ClosedHandle(*this);
}

void WindowScreen::BackScreen() {
  if (isOpened) OnBackScreenHandle();
}

int BaseWindow::Depth() const { return Self().TryGet<Rect>() ? Self().IndexInParent() : 0; }

void BaseWindow::SetDepth(int depth) {
  if (Self().TryGet<Rect>()) Self().SetIndexInParent(depth);
}

void BaseWindow::ClickDarkModal() {
  if (Manager().IsCurrentWindow(screenName)) OnClickModalHandle();
}

void BaseWindow::OnDestroy() {
  // Takes the name off the list directly, without the closing hooks or events.
  if (IsOpened()) Manager().Unlist(*this);
}

COMPONENTS(WindowScreen, BaseWindow)

}  // namespace framework
