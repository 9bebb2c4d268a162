/*
 * Shows warnings whose type picks both the text and what happens on closing. The type is stored
 * when the window is shown and read again when it closes, to carry on with the checks, quit, or do
 * nothing. The tips window instead runs a callback supplied by its opener.
 */
#include "compliance/windows/warnings.h"

#include "compliance/system/system.h"
#include "engine/scene/scenes.h"

namespace compliance {
namespace {

using enum WarningType;

// A negative pay limit type marks a warning that has nothing to do with spending.
bool IsAboutSpending(WarningType type) { return AntiSetting::GetPayLimitType(type) >= 0; }

std::string TextOf(WarningType type) {
  switch (type) {
    case warning:
      return AntiSetting::warningText();
    case timeEnd:
      return AntiSetting::timeEndText();
    case limitTime:
      return AntiSetting::General().limitHourText;
    case underAgeWarning:
      return AntiSetting::registerSuccessText_UnderAge();
    case noData:
      return AntiSetting::General().noDataText;
    case failAnitSettingData:
      return "获取防沉迷信息失败,请检查网络连接";
    case failHolidayData:
      return "获取节假日信息失败,请检查网络连接";
    default:
      return IsAboutSpending(type) ? AntiSetting::SpendingText() : "";
  }
}

}  // namespace

const AntiTimeLimitSetting* AddictionWarningWindow::GetTimeLimitData() { return Kit().timeLimitData.get(); }

void AddictionWarningWindow::OnShowIng(const ScreenArgs& args) {
  warningType = ArgumentAt<WarningType>(args, 0);
  ShowFromTop(*contentText, *scrollRect, TextOf(warningType));
}

void AddictionWarningWindow::OnClosed() {
  switch (warningType) {
    case warning:
      return Kit().CheckRegister();
    case underAgeWarning:
      return Kit().InvokeCheckTimeLimitState(1);
    case timeEnd:
    case limitTime:
    case noData:
    case failAnitSettingData:
    case failHolidayData:
      return EndApplication();
    // Spending warnings end up here: closing them lets play go on.
    default:
      return;
  }
}

void AddictionKindTipsWindow::OnShowIng(const ScreenArgs& args) {
  // Index 0 holds the kind, which isn't read here; the callback follows it.
  on_close_ = ArgumentAt<Action>(args, 1);
  ShowFromTop(*contentText, *scrollRect, AntiSetting::warningText());
}

void AddictionKindTipsWindow::OnClosed() {
  // The member is emptied before the call, so the action runs once, and a callback stored by
  // reopening the window from within it isn't wiped afterwards.
  if (const Action action = std::exchange(on_close_, nullptr)) action();
}

AFTER_FIRST_SCENE(&AddictionWarningWindow::OnLoad);
AFTER_FIRST_SCENE(&AddictionKindTipsWindow::OnLoad);
COMPONENTS(AddictionWarningWindow, AddictionKindTipsWindow)

}  // namespace compliance
