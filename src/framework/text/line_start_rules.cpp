#include "framework/text/line_start_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace framework {
namespace {

constexpr std::array<std::string_view, 27> specialCharacters{
    "！", "？", "，", "。", "《", "》", "）", "(", ")", "：", "“", "‘", "、", "；",
    "+",  "·",  "#",  "￥", "”",  "【", "】", "—", "<", ">",  "!", ",", "."};

constexpr std::string_view kJoiner = "\u200D";

/// Whether a code point belongs to the one before it: an accent, a kana voicing mark, a variation selector
/// or a joiner. UTF-8 sorts as its code points do.
bool Combines(std::string_view point) {
  return (point >= "\u0300" && point <= "\u036F") || (point >= "\u3099" && point <= "\u309A") ||
         (point >= "\uFE00" && point <= "\uFE0F") || point == kJoiner;
}

/// Takes the last code point off a text that is not empty.
std::string_view TakeLastPoint(std::string_view& text) {
  size_t start = text.size() - 1;
  while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
  const std::string_view point = text.substr(start);
  text.remove_suffix(point.size());
  return point;
}

std::string_view WithoutLastCharacter(std::string_view text) {
  while (!text.empty() && (Combines(TakeLastPoint(text)) || text.ends_with(kJoiner))) {
  }
  return text;
}

std::string_view WithoutLastTags(std::string_view text) {
  while (text.ends_with('>') && text.rfind('<') != text.npos) text = text.substr(0, text.rfind('<'));
  return text;
}

enum class Tags { kNone, kStepOver };

/// Breaks the line one character before `start`, dropping a line feed that stood there. That is no use, and
/// gives nothing, when the line above would be left empty.
std::optional<LineStartFix> BreakEarlier(std::string_view text, size_t start, Tags tags) {
  const auto trimmed = [tags](std::string_view part) {
    return tags == Tags::kNone ? part : WithoutLastTags(part);
  };
  std::string mended(text);
  size_t line_end = trimmed(text.substr(0, start)).size();
  if (line_end > 0 && text[line_end - 1] == '\n') mended.erase(--line_end, 1);

  const std::string_view above = trimmed(text.substr(0, line_end));
  const std::string_view kept = WithoutLastCharacter(above);
  if (above.ends_with('\n') || kept.empty() || kept.ends_with('\n')) return std::nullopt;
  return LineStartFix{mended.insert(kept.size(), 1, '\n')};
}

/// A line feed before `start` goes; without one, a larger font makes the lines break elsewhere.
LineStartFix Resize(std::string_view text, size_t start) {
  std::string mended(text);
  if (text[start - 1] != '\n') return {mended, LineStartFix::Size::kGrow};
  return {mended.erase(start - 1, 1), LineStartFix::Size::kShrinkIfGrown};
}

}  // namespace

bool StartsWithForbiddenMark(std::string_view text) {
  return std::ranges::any_of(specialCharacters,
                             [&](std::string_view mark) { return text.starts_with(mark); });
}

std::optional<LineStartFix> FixRichLineStart(std::string_view text, std::span<const size_t> line_starts) {
  for (size_t line = 1; line < line_starts.size(); ++line) {
    const size_t start = line_starts[line];
    if (start == 0 || start >= text.size()) {
      engine::log::Info("firstCharacterIndex 越界");
      break;
    }
    if (!StartsWithForbiddenMark(text.substr(start))) continue;
    if (line + 1 == line_starts.size()) return Resize(text, start);
    if (auto fix = BreakEarlier(text, start, Tags::kStepOver)) return fix;
  }
  return std::nullopt;
}

std::optional<LineStartFix> FixPlainLineStart(std::string_view text, std::span<const size_t> line_starts) {
  for (size_t line = 1; line < line_starts.size(); ++line) {
    const size_t start = line_starts[line];
    if (start == 0 || start > text.size()) break;
    if (start == text.size()) return Resize(text, start);
    if (!StartsWithForbiddenMark(text.substr(start))) continue;
    if (auto fix = BreakEarlier(text, start, Tags::kNone)) return fix;
  }
  return std::nullopt;
}

}  // namespace framework
