/*
 * Finds which downloaded limits apply to a player at a given time or age. Lists are searched in
 * order and the first match wins, so the order of the settings matters. The lookups return
 * pointers into the settings passed in, which must outlive them.
 */
#include "compliance/rules/limits.h"

#include <algorithm>

namespace compliance {
namespace {

using namespace std::chrono;

constexpr int kEveryDay = 0;
constexpr int kByWeekday = 1;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

seconds SinceMidnight(const AntiDate_HMS& time) {
  return hours(time.hour) + minutes(time.minute) + seconds(time.second);
}

}  // namespace

AntiTimeLimitSetting* FindTimeLimit(AntiTimeLimitData& rules, int holiday_mode, int weekday) {
  for (SingleTimeLimitData& rule : rules.settings) {
    if (!Holds(rule.limitMode, holiday_mode)) continue;
    // A daily rule without data doesn't end the search; nor does a weekday rule that lacks this
    // weekday. Later rules still get their turn.
    if (rule.limitCondition == kEveryDay && rule.dayLimitData) return &rule.dayLimitData->setting;
    if (rule.limitCondition != kByWeekday) continue;
    for (AntiTimeLimitData_WeekData& days : rule.weekLimitData.weekDataList) {
      if (Holds(days.week, weekday)) return &days.setting;
    }
  }
  return nullptr;
}

bool IsCurfew(const AntiTimeLimitSetting& rule, local_seconds moment) {
  const seconds time = moment - floor<days>(moment);
  // Both ends are allowed: with an end of 22:00:00, that second is still open and 22:00:01 is not.
  // If the start is later than the end, every moment is curfew.
  return time < SinceMidnight(rule.startTime) || time > SinceMidnight(rule.endTime);
}

const AntiPayRange* FindPayBand(const AntiPaySetting& setting, int age) {
  for (const AntiPayRange& band : setting.limitSettings) {
    // A band from 8 to 16 holds 8 but not 16, so adjoining bands can share a border.
    if (band.minAge <= age && age < band.maxAge) return &band;
  }
  return nullptr;
}

}  // namespace compliance
