#pragma once

#include "compliance/setting.h"
#include "compliance/windows/window.h"
#include "engine/ui/button.h"

// The windows that are only there to be read.

namespace compliance {

/// A long text and a button that closes it.
template <class Window>
struct ReadingWindow : NamedWindow<Window> {
  Ref<Button> closeBtn;
  Ref<ScrollView> scrollRect;
  Ref<Label> descText;
  MORE_FIELDS(AntiWindow, closeBtn, scrollRect, descText)

  void ChangeDesc(std::string content) { ShowFromTop(*descText, *scrollRect, std::move(content)); }
  void OnClickClose() { this->CloseScreen(); }

 private:
  void OnAwake() override {
    closeBtn->clicked.Add(*this, [this] { OnClickClose(); });
  }
};

/// The privacy policy, from the back end or else from the game's own copy.
struct PrivacyDetailWindow : ReadingWindow<PrivacyDetailWindow> {
  static constexpr const char* WINDOW_NAME = "AntiPrivacyDetailWindow";

 private:
  void OnShowIng(const ScreenArgs&) override { Start(&PrivacyDetailWindow::LoadPrivacyContent); }
  Routine LoadPrivacyContent();
};

/// What the game's age rating means.
struct AgeTipWindow : ReadingWindow<AgeTipWindow> {
  static constexpr const char* WINDOW_NAME = "AgeTipWindow";

 private:
  void OnShowed() override { ChangeDesc(AntiSetting::Project().ageTipContent); }
};

/// Opened with a title and a body, each a std::string.
struct AntiMessageBoxWindow : NamedWindow<AntiMessageBoxWindow> {
  static constexpr const char* WINDOW_NAME = "AntiMessageBoxWindow";

  Ref<Label> title, infomation;
  MORE_FIELDS(AntiWindow, title, infomation)

 private:
  void OnShowIng(const ScreenArgs& args) override;
};

}  // namespace compliance
