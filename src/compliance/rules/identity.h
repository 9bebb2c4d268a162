#pragma once

#include "compliance/rules/dates.h"

namespace compliance {

/// Resident identity numbers (GB 11643-1999), ages and names.
struct AntiUtil {
  /// "yyyy-MM-dd" from 18 characters, "yy-MM-dd" from 15, and "1900-01-01" from anything else.
  static std::string GetBrithdayFromIdCard(const std::string& id);
  /// The birth date that a number really holds, if it holds one.
  static std::optional<Date> BirthDateOf(const std::string& id);
  static int GetAge(Date birth);
  static bool IsBeyondAge(Date birth, int age) { return GetAge(birth) >= age; }

  static bool CheckIDCard(const std::string& id) { return CheckIDCard15(id) || CheckIDCard18(id); }
  static bool CheckIDCard18(const std::string& id);
  static bool CheckIDCard15(const std::string& id);
  /// For a number that CheckIDCard accepts.
  static std::string GetSexFromIdCard(const std::string& id);

  static bool IsChineseName(std::string_view name);
  static bool ContainChinese(std::string_view text);
  static float MinutesToHour(float minutes) { return minutes / 60; }
};

}  // namespace compliance
