#pragma once

#include "engine/text/label.h"
#include "framework/windows/window_screen.h"

namespace framework {

/// A message box. With a `confirm` action it asks yes or no; without, it has one button.
class InfoWindow : public BaseWindow {
 public:
  using Action = std::function<void()>;
  static constexpr const char* WINDOW_NAME = "InfoWindow";

  static void Open(std::string title, std::string message, Action confirm = {}, Action cancel = {});
  /// Registers it with the manager.
  static void OnLoad();

  Ref<Label> _messageInfo;
  Ref<Label> _titleInfo;
  Link confirmBtn;
  Link confirmBtn_middle;
  Link CancelBtn;
  MORE_FIELDS(BaseWindow, _messageInfo, _titleInfo, confirmBtn, confirmBtn_middle, CancelBtn)

  void ClickConfirmBtn() { Answer(confirm); }
  void ClickCancleBtn() { Answer(cancel); }
  ACTIONS(&InfoWindow::ClickConfirmBtn, &InfoWindow::ClickCancleBtn, &InfoWindow::OpenScreen,
          &InfoWindow::CloseScreen, &InfoWindow::BackScreen)

 protected:
  void OnShowIng(const ScreenArgs& args) override;

 private:
  void Answer(const Action& action);

  Action confirm;
  Action cancel;
};

}  // namespace framework
