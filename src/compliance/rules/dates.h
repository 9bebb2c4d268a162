#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace compliance {

using Date = std::chrono::year_month_day;

Date Today();
/// 0 is Sunday.
int WeekdayOf(Date date);
/// Whether both fall in one week from Monday to Sunday.
bool InSameWeek(Date a, Date b);

/// Reads "yyyy-MM-dd", or "yy-MM-dd" as a date of the 1900s. Nothing unless there is such a day.
std::optional<Date> ParseDate(std::string_view text);
std::string DateToText(Date date);

bool IsDigits(std::string_view text);

}  // namespace compliance
