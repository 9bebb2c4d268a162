/*
 * Converts numbers without consulting the locale.
 */
#include "framework/base/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace framework {
namespace {

template <class Number>
Number Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // In a text of nothing but blanks the search finds no position, and the minimum then removes it
  // all.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes no leading plus. "+-5" keeps its plus and so reads as 0.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12a" stops before the end and gives 0, as does a number out of range.
  return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

std::string FloatToText(float value) { return fmt::format("{:.7G}", value); }

int TextToInt(std::string_view text) { return Parse<int>(text); }

float TextToFloat(std::string_view text) {
  std::string pointed(text);
  std::ranges::replace(pointed, ',', '.');
  return Parse<float>(pointed);
}

}  // namespace framework
