#pragma once

#include "compliance/setting.h"
#include "compliance/windows/window.h"

namespace compliance {

/// Tells the player of a limit or a failure. Closing one that forbids play ends the application.
class AddictionWarningWindow : public NamedWindow<AddictionWarningWindow> {
 public:
  static constexpr const char* WINDOW_NAME = "AntiAddictionWarningWindow";

  /// False, and the warning is dropped, while another is showing.
  static bool Open(WarningType type) { return OpenUnlessOpen({type}); }
  static const AntiTimeLimitSetting* GetTimeLimitData();

  Ref<Label> contentText;
  Ref<ScrollView> scrollRect;
  MORE_FIELDS(AntiWindow, contentText, scrollRect)

  WarningType warningType = WarningType::warning;

 private:
  void OnShowIng(const ScreenArgs& args) override;
  void OnClosed() override;
};

enum class KindTipsType { warning };

/// The rules, as review mode shows them ahead of everything else.
class AddictionKindTipsWindow : public NamedWindow<AddictionKindTipsWindow> {
 public:
  using Action = std::function<void()>;
  static constexpr const char* WINDOW_NAME = "AddictionKindTipsWindow";

  /// False while it is showing already.
  static bool Open(KindTipsType kind, Action on_close) { return OpenUnlessOpen({kind, std::move(on_close)}); }

  Ref<Label> contentText;
  Ref<ScrollView> scrollRect;
  MORE_FIELDS(AntiWindow, contentText, scrollRect)

 private:
  void OnShowIng(const ScreenArgs& args) override;
  void OnClosed() override;

  Action on_close_;
};

}  // namespace compliance
