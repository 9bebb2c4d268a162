#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A text with its tags taken out: `<b>`, `<color=#rrggbb>` and `<link=id>`, each with its closing twin.
/// Whatever else looks like a tag is text. A tag that is never closed runs to the end.
struct Markup {
  enum class Tag { kBold, kColor, kLink };

  /// Bytes of `text` that a tag covers.
  struct Span {
    Tag tag;
    size_t begin;
    size_t end;
    Color color = kWhite;
    std::string link;
  };

  /// Valid UTF-8, whatever the source was.
  std::string text;
  /// In the order in which they open.
  std::vector<Span> spans;
  /// For each byte of `text`, and for its end, the offset in the source.
  std::vector<size_t> source_offsets;

  static Markup Parse(std::string_view source, bool read_tags);
};

}  // namespace engine
