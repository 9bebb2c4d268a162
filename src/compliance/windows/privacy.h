#pragma once

#include "compliance/widgets/button_label.h"
#include "compliance/windows/window.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace compliance {

/// Asks for consent to the privacy terms. Refusing ends the application.
class AddictionPrivacyWindow : public NamedWindow<AddictionPrivacyWindow> {
 public:
  static constexpr const char* WINDOW_NAME = "AntiAddictionPrivacyWindow";

  Ref<ScrollView> scrollRect;
  Ref<Label> privacyTipText;
  Ref<Button> agreeBtn, disagreeBtn;
  Ref<Toggle> agreeToggle;
  Ref<AntiButtonLabel> agreeLabel;
  MORE_FIELDS(AntiWindow, scrollRect, privacyTipText, agreeBtn, disagreeBtn, agreeToggle, agreeLabel)

  void OnClickAgree();
  void OnClickDisagree();
  void ClickPrivacyBtn();
  ACTIONS(&AddictionPrivacyWindow::ClickPrivacyBtn)

 private:
  void OnAwake() override;
  void OnShowIng(const ScreenArgs&) override;
  /// The window wants an answer, which back is not.
  void OnBackScreenHandle() override {}
  void UpdateBtnState();
};

}  // namespace compliance
