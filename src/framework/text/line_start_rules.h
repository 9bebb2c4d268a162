#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Chinese and Japanese typesetting forbids a line to begin with certain marks. These rules look at a laid-out
// text and say what to change first; the caller lays the text out anew and asks again.

namespace framework {

/// Whether a text begins with one of the marks.
bool StartsWithForbiddenMark(std::string_view text);

struct LineStartFix {
  enum class Size { kKeep, kGrow, kShrinkIfGrown };

  std::string text;
  Size size = Size::kKeep;

  bool operator==(const LineStartFix&) const = default;
};

/// The first change that a text needs, given the byte at which each of its lines starts; nothing when it
/// needs none, or none is possible. A mark takes the character before it along to its line. At the end of the
/// text, that is, on a rich label's last line and on a plain one's empty last line, the font size gives way
/// instead.
std::optional<LineStartFix> FixRichLineStart(std::string_view text, std::span<const size_t> line_starts);
std::optional<LineStartFix> FixPlainLineStart(std::string_view text, std::span<const size_t> line_starts);

}  // namespace framework
