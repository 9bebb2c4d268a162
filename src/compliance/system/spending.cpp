/*
 * Holds a minor's purchases against the caps for their age. CheckPayAvailable only asks,
 * RecordPayAmount adds to the stored totals, and CheckPayDate empties the totals whose period is
 * over. The totals are read straight from the store, so CheckPayDate has to run on a new day
 * before they are relied on.
 */
#include <algorithm>
#include <limits>

#include "compliance/rules/dates.h"
#include "compliance/system/system.h"
#include "compliance/windows/warnings.h"

namespace compliance {
namespace {

// 64 bits wide, so that sums are compared before they are narrowed: one fen more than the largest
// int is still seen as too much.
constexpr std::int64_t kMostFen = std::numeric_limits<int>::max();

// Ties a period to its stored sum and its warning. A single purchase has no row, since nothing is
// added up for it.
struct Total {
  PayLimitType type;
  StoredInt stored;
  WarningType warning;
  /// Its name in the log.
  const char* word;
};

/// In the order in which they are tested.
constexpr std::array<Total, 5> kTotals{{
    {PayLimitType::Day, AntiSaveDB::PayAmount_Day, WarningType::limitPayDay, "当日"},
    {PayLimitType::Week, AntiSaveDB::PayAmount_Week, WarningType::limitPayWeek, "当周"},
    {PayLimitType::Month, AntiSaveDB::PayAmount_Month, WarningType::limitPayMonth, "当月"},
    {PayLimitType::Year, AntiSaveDB::PayAmount_Year, WarningType::limitPayYear, "当年"},
    {PayLimitType::Permanent, AntiSaveDB::PayAmount_Permanent, WarningType::limitPayPermanent, "永久"},
}};

}  // namespace

bool AntiAddictionSystem::CheckPayAvailable(int amount) {
  if (amount < 0) return false;
  if (!_hasInit) return true;
  // Comes before the adult test, so a guest is refused whatever birth date is stored.
  if (IsGuest() || !IsRegistered()) return false;
  if (IsAdult()) return true;

  // Where there is no cap, a total still has to fit the store.
  const auto fits = [&](PayLimitType type, std::int64_t spent, WarningType warning) {
    const int cap = CurrentLimitPayAmount(type);
    // With 4000 spent and a cap of 5000, an amount of 1000 passes and 1001 does not.
    if (spent + amount <= (cap < 0 ? kMostFen : cap)) return true;
    AddictionWarningWindow::Open(warning);
    return false;
  };
  // Testing stops at the first cap that is exceeded, so one refusal asks for one warning at most.
  return fits(PayLimitType::Once, 0, WarningType::limitPayOnce) &&
         std::ranges::all_of(kTotals,
                             [&](const Total& t) { return fits(t.type, t.stored.Get(), t.warning); });
}

void AntiAddictionSystem::RecordPayAmount(int amount) {
  if (IsAdult()) return;
  AddPayAmount(amount);
  AntiSaveDB::SaveNow();
  for (const Total& total : kTotals) log::Info("{}充值金额：{}", total.word, total.stored.Get());
}

void AntiAddictionSystem::AddPayAmount(int amount) {
  if (amount < 0) return;
  for (const Total& total : kTotals) {
    // A total stops at the largest int instead of wrapping round to a negative sum.
    total.stored.Set(static_cast<int>(std::min(std::int64_t{amount} + total.stored.Get(), kMostFen)));
  }
}

void AntiAddictionSystem::CheckPayDate() {
  if (IsAdult()) return;
  const Date today = Today();
  const Date last =
      std::chrono::year(AntiSaveDB::PayYear.Get()) / AntiSaveDB::PayMonth.Get() / AntiSaveDB::PayDay.Get();
  if (last.year() != today.year()) AntiSaveDB::PayAmount_Year.Set(0);
  // Compares the year too, or the same month a year later would keep its old total.
  if (last.year() / last.month() != today.year() / today.month()) AntiSaveDB::PayAmount_Month.Set(0);
  if (!InSameWeek(last, today)) AntiSaveDB::PayAmount_Week.Set(0);
  // Each period is tested by itself: from 31 March to 1 April the day and month totals are emptied
  // while the year's stays.
  if (last != today) AntiSaveDB::PayAmount_Day.Set(0);

  AntiSaveDB::PayYear.Set(int(today.year()));
  AntiSaveDB::PayMonth.Set(static_cast<int>(unsigned(today.month())));
  AntiSaveDB::PayDay.Set(static_cast<int>(unsigned(today.day())));
  AntiSaveDB::PayWeek.Set(WeekdayOf(today));
  AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanPayInfo() {
  ZeroPayAmounts();
  AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::ZeroPayAmounts() {
  for (const Total& total : kTotals) total.stored.Set(0);
}

int AntiAddictionSystem::CurrentLimitPayAmount(PayLimitType type) const {
  return IsAdult() ? kNoCap : GetLimitPayAmount(CurrentAge(), type);
}

int AntiAddictionSystem::RemainPayAmount(PayLimitType type) const {
  const int cap = CurrentLimitPayAmount(type);
  // With a cap of 5000 and 6000 spent, 0 is left. PayLimitType::Once has no total, so the clamp
  // turns its kNoCap into 0 and the whole cap remains.
  return cap < 0 ? kNoCap : cap - std::clamp(PayAmount(type), 0, cap);
}

int AntiAddictionSystem::PayAmount(PayLimitType type) {
  const auto total = std::ranges::find(kTotals, type, &Total::type);
  return total == kTotals.end() ? kNoCap : total->stored.Get();
}

int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) {
  const AntiPayRange* band = GetLimitPaySetting(age);
  const AntiPayData* cap = band ? band->payDatas.GetData(AntiSetting::GetPayLimitType(type)) : nullptr;
  return cap ? cap->limitValue : kNoCap;
}

const AntiPayRange* AntiAddictionSystem::GetLimitPaySetting(int age) {
  return FindPayBand(AntiSetting::General().paySetting, age);
}

}  // namespace compliance
