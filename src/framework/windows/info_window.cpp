#include "framework/windows/info_window.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "framework/windows/window_manager.h"

namespace framework {

void InfoWindow::Open(std::string title, std::string message, Action confirm, Action cancel) {
  Shared<WindowControl>().OpenWindow(
      WINDOW_NAME, false, {std::move(title), std::move(message), std::move(confirm), std::move(cancel)});
}

void InfoWindow::OnLoad() { Shared<WindowControl>().RegisterWindow({WINDOW_NAME, WINDOW_NAME}); }

void InfoWindow::OnShowIng(const ScreenArgs& args) {
  if (!args.empty()) {
    _titleInfo->text = ArgumentAt<std::string>(args, 0);
    _messageInfo->text = ArgumentAt<std::string>(args, 1);
  }
  confirm = ArgumentAt<Action>(args, 2);
  cancel = ArgumentAt<Action>(args, 3);

  const bool asks = confirm != nullptr;
  confirmBtn->SetShown(asks);
  CancelBtn->SetShown(asks);
  confirmBtn_middle->SetShown(!asks);
}

void InfoWindow::Answer(const Action& action) {
  if (action) action();
  CloseScreen();
}

AFTER_FIRST_SCENE(&InfoWindow::OnLoad);
COMPONENTS(InfoWindow)

}  // namespace framework
