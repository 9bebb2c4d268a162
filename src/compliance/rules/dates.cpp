/*
 * Calendar helpers on plain dates, used for birth dates and for telling days and weeks apart.
 * ParseDate lets through only days that exist, while DateToText and WeekdayOf take their date as
 * given.
 */
#include "compliance/rules/dates.h"

#include <fmt/core.h>

#include "engine/core/environment.h"

namespace compliance {

using namespace std::chrono;

Date Today() { return Date(floor<days>(engine::Env().calendar())); }

int WeekdayOf(Date date) { return static_cast<int>(weekday(local_days(date)).c_encoding()); }

bool InSameWeek(Date a, Date b) {
  // Subtracting weekdays gives 0 to 6 days, never a negative number: a Sunday goes back 6 days, to
  // the Monday that began its week.
  const auto monday_of = [](local_days day) { return day - (weekday(day) - Monday); };
  return a.ok() && b.ok() && monday_of(local_days(a)) == monday_of(local_days(b));
}

std::optional<Date> ParseDate(std::string_view text) {
  const std::string full = (text.size() == 8 ? "19" : "") + std::string(text);
  if (full.size() != 10 || full[4] != '-' || full[7] != '-') return std::nullopt;
  const std::string y = full.substr(0, 4), m = full.substr(5, 2), d = full.substr(8);
  if (!IsDigits(y + m + d)) return std::nullopt;
  // The digit check above keeps std::stoi from throwing. "99-02-30" becomes 1999-02-30, which ok()
  // then refuses.
  const Date date = year(std::stoi(y)) / std::stoi(m) / std::stoi(d);
  return date.ok() && date.year() > 0y ? std::optional(date) : std::nullopt;
}

std::string DateToText(Date date) {
  return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// An empty text passes too, so callers have to check the length themselves.
bool IsDigits(std::string_view text) { return text.find_first_not_of("0123456789") == text.npos; }

}  // namespace compliance
