/*
 * Chooses the time rule for the day and holds the player to it, at the start check and again while
 * the game runs. CheckTimeLimit sets timeLimitData, on which the other checks depend. From then on
 * OnFrame adds up play in steps; each step saves the count, tells the listeners and repeats the
 * allowance and curfew checks.
 */
#include "compliance/rules/dates.h"
#include "compliance/system/system.h"
#include "compliance/widgets/time_display.h"
#include "compliance/windows/register_window.h"
#include "compliance/windows/warnings.h"

namespace compliance {
namespace {

/// Play is counted, saved and checked whenever more than this many seconds have passed.
constexpr double kStep = 15;

int MinutesRoundedUp(int seconds) { return static_cast<int>(std::ceil(seconds / 60.0)); }

}  // namespace

void AntiAddictionSystem::CheckTimeLimit(int holidayMode) {
  auto* rule =
      settingData ? GetTimeLimitData(settingData->generalSettingData.timeLimitSetting, holidayMode) : nullptr;
  // Shares ownership of settingData but points at rule. With a null rule it tests as false, which
  // the other methods take as having no rule.
  timeLimitData = {settingData, rule};
  if (IsRegistered()) {
    CheckTimeLimitState();
  } else if (AntiSetting::Get().isApplyAuditMode) {
    CheckRegister();
  } else {
    AddictionWarningWindow::Open(WarningType::warning);
  }
}

AntiTimeLimitSetting* AntiAddictionSystem::GetTimeLimitData(AntiTimeLimitData& limitData, int holidayMode) {
  return FindTimeLimit(limitData, holidayMode, WeekdayOf(Today()));
}

void AntiAddictionSystem::CheckTimeLimitState() {
  if (!timeLimitData) {
    AddictionWarningWindow::Open(WarningType::noData);
    return;
  }
  CheckShowTime();
  CheckTimeEnd();
  CheckTimeLimitQuantum();
}

void AntiAddictionSystem::CheckShowTime() {
  if (IsTimeLimit() && AntiUILayer()) AntiTimeUI::Create(*AntiUILayer());
}

void AntiAddictionSystem::CheckTimeEnd() {
  if (!timeLimitData || !timeLimitData->isLimitAccumulative) return;
  CheckDay();
  if (!IsTimeLimit() || RemainSeconds() > 0 || AddictionRegisterWindow::IsOpen()) return;
  // Behind another warning this one is dropped, and the next step tries again.
  if (AddictionWarningWindow::Open(WarningType::timeEnd)) isTimeEnd = true;
}

bool AntiAddictionSystem::CheckTimeLimitQuantum() {
  // IsInLimitTime comes first, since it is false without a rule and so guards the dereference
  // after it.
  if (!IsInLimitTime() || !timeLimitData->isLimitTimePeriod) return false;
  if (IsAdult() || AddictionRegisterWindow::IsOpen()) return false;
  AddictionWarningWindow::Open(WarningType::limitTime);
  return true;
}

void AntiAddictionSystem::CheckDay() {
  // Where ParseDate gives nothing, the comparison fails and the day counts as new.
  if (ParseDate(AntiSaveDB::PlayDay.Get()) == Today()) return;
  const std::string today = DateToText(Today());
  log::Info("保存游玩天数：{}", today);
  AntiSaveDB::PlayDay.Set(today);
  AntiSaveDB::PlaySeconds.Set(0);
  AntiSaveDB::SaveNow();
  // A display that was made a moment ago still shows yesterday's count.
  Events().OnPlayTimeChanged();
}

void AntiAddictionSystem::RestoreLimitTimePeriod() {
  if (IsRegistered() && timeLimitData) timeLimitData->isLimitTimePeriod = true;
}

void AntiAddictionSystem::StopLimitTimePeriod() {
  // The flag is changed within the loaded settings, so the curfew stays off for this rule until
  // RestoreLimitTimePeriod.
  if (timeLimitData) timeLimitData->isLimitTimePeriod = false;
}

bool AntiAddictionSystem::IsInLimitTime() const {
  return timeLimitData && !IsGuest() && IsCurfew(*timeLimitData, Env().calendar());
}

int AntiAddictionSystem::RemainSeconds() const {
  return AllowPlaySeconds() > PlayedSeconds() ? AllowPlaySeconds() - PlayedSeconds() : 0;
}

int AntiAddictionSystem::AllowPlayMinutes() const { return MinutesRoundedUp(AllowPlaySeconds()); }

int AntiAddictionSystem::RemainMinutes() const { return MinutesRoundedUp(RemainSeconds()); }

void AntiAddictionSystem::OnFrame() {
  if (!timeLimitData || isTimeEnd || !IsRegistered() || !IsTimeLimit()) return;
  // Counting starts at the first frame that gets here, so earlier time is left out.
  if (lastTime <= 0) lastTime = Time().now;
  const double elapsed = Time().now - lastTime;
  if (elapsed <= kStep) return;

  lastTime = Time().now;
  // Has to come before the addition, or a new day would wipe the seconds just added.
  CheckDay();
  // After 15.4 seconds 15 are added, and the next step is measured from now.
  SetPlayedSeconds(PlayedSeconds() + static_cast<int>(elapsed));
  AntiSaveDB::SaveNow();
  Events().OnPlayTimeChanged();
  CheckTimeEnd();
  CheckTimeLimitQuantum();
  CheckPayDate();
}

}  // namespace compliance
