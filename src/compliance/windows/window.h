#pragma once

#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/windows/window_manager.h"

namespace compliance {

using namespace engine;
using framework::ArgumentAt;
using framework::ScreenArgs;
using AntiBaseObject = framework::BaseObject;

/// The kit's window manager. It works as the game's does, and knows nothing of the game's windows.
class AntiGUIControl : public framework::WindowManager {
 public:
  AntiGUIControl() : WindowManager("Windows/", "AntiDarkModal") {}

  bool CheckInit() const override {
    if (WindowManager::CheckInit()) return true;
    log::Warning("The anti addiction system is not initialized");
    return false;
  }
};

inline AntiGUIControl& Windows() { return Shared<AntiGUIControl>(); }

struct AntiScreen : framework::WindowScreen {
  framework::WindowManager& Manager() const override { return Windows(); }
};

struct AntiWindow : framework::BaseWindow {
  framework::WindowManager& Manager() const override { return Windows(); }

  void ClickClose() { CloseScreen(); }
  ACTIONS(&AntiWindow::ClickClose)
};

/// Gives a class of window, which names itself in WINDOW_NAME, its static entries.
template <class Window>
struct NamedWindow : AntiWindow {
  static void OnLoad() { Windows().RegisterWindow({Window::WINDOW_NAME, Window::ResourceName()}); }
  static const char* ResourceName() { return Window::WINDOW_NAME; }
  static void Open(const ScreenArgs& args = {}) { Windows().OpenWindow(Window::WINDOW_NAME, false, args); }
  static bool IsOpen() { return Windows().IsWindowShow(Window::WINDOW_NAME); }

 protected:
  /// Whether this call is what opened it.
  static bool OpenUnlessOpen(const ScreenArgs& args) {
    if (IsOpen()) return false;
    Open(args);
    return IsOpen();
  }
};

/// Puts a text into a label that scrolls, and shows its beginning.
inline void ShowFromTop(Label& label, ScrollView& view, std::string text) {
  label.text = std::move(text);
  // Paragraphs read from the left; a single line would look lost there on so wide a board.
  label.align = Align::kLeft;
  if (label.Lines().size() == 1) label.align = Align::kCenter;
  view.ScrollToTop();
}

inline void EndApplication() {
  App().Quit();
  log::Info("关闭游戏");
}

}  // namespace compliance
