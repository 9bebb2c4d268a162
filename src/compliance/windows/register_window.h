#pragma once

#include "compliance/records.h"
#include "compliance/windows/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace compliance {

/// Asks for the player's name and identity number, and has the back end verify them. The only other way out
/// of it ends the application.
class AddictionRegisterWindow : public NamedWindow<AddictionRegisterWindow> {
 public:
  static constexpr const char* WINDOW_NAME = "AntiAddictionRegister";
  static const char* ResourceName() { return "AntiAddictionRegisterWindow"; }

  Ref<InputField> nameInputField, idInputField;
  Ref<Button> confirmBtn, cancelBtn, guestBtn;
  Ref<Label> registerTipText, errorText;
  Link loading;
  Ref<CanvasGroup> canvasGroup;
  MORE_FIELDS(AntiWindow, nameInputField, idInputField, confirmBtn, cancelBtn, guestBtn, registerTipText,
              errorText, loading, canvasGroup)

  void ClickConfirmBtn();
  void ClickCancelBtn();
  void StartRequestRegister(std::string cardName, std::string cardNum, std::string ai, std::string userId);
  /// The same on the window, if it is open.
  static void Internal_RequestRegister(std::string cardName, std::string cardNum, std::string ai,
                                       std::string userId);

 private:
  void OnAwake() override;
  void OnShowIng(const ScreenArgs&) override;
  void OnClosed() override;
  void OnBackScreenHandle() override {}

  Routine RequestId(CardInfo card);
  void ShowLoading(bool shown);
  void ShowError(std::string content);
  void CloseError() { errorText->text.clear(); }
};

}  // namespace compliance
