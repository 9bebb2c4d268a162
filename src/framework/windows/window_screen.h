#pragma once

#include <any>
#include <vector>

#include "framework/base/base_object.h"

namespace framework {

class WindowManager;

using WindowObject = BaseObject;

/// What a screen is opened with. Each screen says what it expects.
using ScreenArgs = std::vector<std::any>;

/// The argument at an index, or an empty T when it is missing or of another type.
template <class T>
T ArgumentAt(const ScreenArgs& args, size_t index) {
  const T* argument = index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
  return argument ? *argument : T();
}

/// Something that opens and closes, and tells its manager's listeners so: closed, opening, shown, closing.
/// Opening an open screen and closing a closed one do nothing.
class WindowScreen : public WindowObject {
 public:
  /// What is shown and hidden; its own object when this is empty.
  Link target;
  /// Whether a window is destroyed when it closes.
  bool donotCache = false;
  FIELDS(target, donotCache)

  /// The name that the manager loaded it under.
  std::string screenName;

  bool IsOpened() const { return isOpened; }
  bool IsShowed() const { return isShowed; }
  bool IsClosed() const { return !isOpened; }

  void OpenScreen() { SetScreenShow({}); }
  void ShowScreen(const ScreenArgs& args) { SetScreenShow(args); }
  void SetScreenShow(const ScreenArgs& args);
  void CloseScreen() { SetScreenClose(); }
  void SetScreenClose();
  /// The second half of closing alone: no OnClosing, and no closing event.
  void SetClose();
  /// What the back key does.
  void BackScreen();
  ACTIONS(&WindowScreen::OpenScreen, &WindowScreen::CloseScreen, &WindowScreen::BackScreen)

  /// The part that an opening or closing effect would move.
  virtual Object* TweenTarget() { return &Target(); }
  /// Whose screen this is. The game's WindowControl, unless a class of screens says otherwise.
  virtual WindowManager& Manager() const;

 protected:
  Object& Target() const { return target.Or(Self()); }

  virtual void OnShowIng(const ScreenArgs&) {}
  virtual void OnShowed() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  virtual void OnBackScreenHandle() {}

 private:
  bool isOpened = false;
  bool isShowed = false;
  bool closing_ = false;
};

/// A screen that its manager stacks, and under which it lays the dimming overlay if it is modal.
class BaseWindow : public WindowScreen {
 public:
  Link child;
  bool modal = true;
  float modalAlpha = 0.3f;
  MORE_FIELDS(WindowScreen, child, modal, modalAlpha)

  /// Its place among its siblings. A window that is no interface element is at 0 and cannot be moved.
  int Depth() const;
  void SetDepth(int depth);
  void SetBottomDepth() { SetDepth(0); }
  void SetTopDepth() { SetDepth(Self().Parent().ChildCount() - 1); }

  /// A click on the overlay, which counts only for the current window.
  void ClickDarkModal();

  Object* TweenTarget() override { return child.get(); }
  /// A window that goes down with its scene leaves the open list. Overrides have to call this.
  void OnDestroy() override;

 protected:
  void OnBackScreenHandle() override { CloseScreen(); }
  virtual void OnClickModalHandle() {}
};

}  // namespace framework
