/*
 * Holds the player at a consent screen until one of two buttons is pressed. The toggle decides
 * whether the agree button can be pressed; agreeing stores the consent and closes, refusing closes
 * and quits.
 */
#include "compliance/windows/privacy.h"

#include "compliance/storage/save_db.h"
#include "compliance/windows/notices.h"
#include "engine/scene/scenes.h"

namespace compliance {

void AddictionPrivacyWindow::OnAwake() {
  agreeBtn->clicked.Add(*this, [this] { OnClickAgree(); });
  disagreeBtn->clicked.Add(*this, [this] { OnClickDisagree(); });
  agreeToggle->changed.Add(*this, [this](bool) { UpdateBtnState(); });
  UpdateBtnState();
}

void AddictionPrivacyWindow::OnShowIng(const ScreenArgs&) {
  ShowFromTop(*privacyTipText, *scrollRect, AntiSetting::General().privacyTips);
  // Consent must be ticked anew at each showing. The button follows through the toggle's change
  // handler, not from here.
  agreeToggle->Set(false);
}

void AddictionPrivacyWindow::UpdateBtnState() {
  agreeBtn->interactable = agreeToggle->on;
  agreeLabel->UpdateLabelState(!agreeToggle->on);
}

void AddictionPrivacyWindow::OnClickAgree() {
  AntiSaveDB::HasAgreePrivacy.Set(true);
  CloseScreen();
}

void AddictionPrivacyWindow::OnClickDisagree() {
  CloseScreen();
  EndApplication();
}

void AddictionPrivacyWindow::ClickPrivacyBtn() { PrivacyDetailWindow::Open(); }

AFTER_FIRST_SCENE(&AddictionPrivacyWindow::OnLoad);
COMPONENTS(AddictionPrivacyWindow)

}  // namespace compliance
