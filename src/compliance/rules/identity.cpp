/*
 * Checks identity numbers and names, and derives birth date, age and sex from a number. Both
 * number checks share HasPlaceAndDate, and the one for 18 characters adds a checksum. All of it
 * works on bytes, so the name checks rely on UTF-8 text.
 */
#include "compliance/rules/identity.h"

#include <array>
#include <cctype>

namespace compliance {
namespace {

// The x between codes stops two digits from matching across a boundary: "12" can't be found in
// "11x22".
constexpr std::string_view kProvinces =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x9"
    "1";
constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11: a remainder of 0 wants '1', and 2 wants 'x'.
constexpr std::string_view kCheckCharacters = "10x98765432";
constexpr size_t kBytesPerCharacter = 3;

bool HasPlaceAndDate(const std::string& id, size_t digits) {
  // The digits are tested first, since a pair such as "1x" would otherwise be found among the
  // provinces.
  return IsDigits(id.substr(0, digits)) && kProvinces.find(id.substr(0, 2)) != kProvinces.npos &&
         AntiUtil::BirthDateOf(id);
}

/// UTF-8 sorts as its code points do, so the range can be tested on the bytes.
size_t CountChinese(std::string_view text) {
  size_t count = 0;
  // The window moves by one byte, yet no character counts twice: a window that starts inside a
  // character begins with a continuation byte, which sorts below the range.
  for (size_t i = 0; i + kBytesPerCharacter <= text.size(); ++i) {
    const std::string_view character = text.substr(i, kBytesPerCharacter);
    count += character >= "一" && character <= "龻";
  }
  return count;
}

}  // namespace

std::string AntiUtil::GetBrithdayFromIdCard(const std::string& id) {
  if (id.size() != 18 && id.size() != 15) return "1900-01-01";
  // With a four-digit year the month starts at 10 and the day at 12; with two digits they start at
  // 8 and 10.
  const size_t year = id.size() == 18 ? 4 : 2;
  return id.substr(6, year) + '-' + id.substr(6 + year, 2) + '-' + id.substr(8 + year, 2);
}

std::optional<Date> AntiUtil::BirthDateOf(const std::string& id) {
  // The length is tested again because the fallback "1900-01-01" would parse as a real date.
  return id.size() == 18 || id.size() == 15 ? ParseDate(GetBrithdayFromIdCard(id)) : std::nullopt;
}

int AntiUtil::GetAge(Date birth) {
  const Date today = Today();
  // Someone born on 2010-06-15 is 14 - 1 = 13 on 2024-06-14. A birthday on 29 February counts from
  // 1 March in common years.
  const bool birthday_to_come = today.month() / today.day() < birth.month() / birth.day();
  return static_cast<int>((today.year() - birth.year()).count()) - birthday_to_come;
}

bool AntiUtil::CheckIDCard18(const std::string& id) {
  if (id.size() != 18 || !HasPlaceAndDate(id, kWeights.size())) return false;
  int sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) sum += (id[i] - '0') * kWeights[i];
  return kCheckCharacters[sum % 11] == std::tolower(static_cast<unsigned char>(id.back()));
}

bool AntiUtil::CheckIDCard15(const std::string& id) { return id.size() == 15 && HasPlaceAndDate(id, 15); }

std::string AntiUtil::GetSexFromIdCard(const std::string& id) {
  // The deciding digit is odd for a man; at() throws if the text is too short.
  return (id.at(id.size() == 18 ? 16 : 14) - '0') % 2 == 0 ? "女" : "男";
}

bool AntiUtil::IsChineseName(std::string_view name) {
  const size_t count = CountChinese(name);
  // Two characters take 6 bytes; a space between them makes 7, and the name is refused.
  return count >= 2 && count * kBytesPerCharacter == name.size();
}

bool AntiUtil::ContainChinese(std::string_view text) { return CountChinese(text) > 0; }

}  // namespace compliance
