#pragma once

#include <chrono>

#include "compliance/records.h"

// Looking a minor's limits up in the settings.

namespace compliance {

/// The first setting for a holiday mode and a weekday (0 is Sunday), or null.
AntiTimeLimitSetting* FindTimeLimit(AntiTimeLimitData& rules, int holiday_mode, int weekday);

/// Whether a moment lies outside the rule's hours of play.
bool IsCurfew(const AntiTimeLimitSetting& rule, std::chrono::local_seconds moment);

enum class PayLimitType { None, Once, Month, Day, Week, Year, Permanent };

inline constexpr int kNoCap = -1;

/// The first band that holds an age, or null.
const AntiPayRange* FindPayBand(const AntiPaySetting& setting, int age);

}  // namespace compliance
