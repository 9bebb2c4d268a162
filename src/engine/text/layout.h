#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/text/style.h"

namespace engine {

/// One laid-out line.
struct TextLine {
  /// Where its first character is in the text as it was given, tags and all, in bytes. The empty line after
  /// a final line feed starts at the text's length.
  size_t start = 0;
  /// What it shows.
  std::string text;
};

/// The ink of a text.
struct TextPicture : Picture {
  /// Where the top left corner lies, in pixels right of and below that of the layout.
  Vec2 corner{0};
};

/// A text, shaped and broken into lines. It comes out the same whatever size it is later painted at.
/// Points are design pixels from its top left corner, y down.
class TextLayout {
 public:
  TextLayout(std::string_view text, const TextStyle& style);
  ~TextLayout();

  const std::vector<TextLine>& Lines() const { return lines_; }
  /// The width of the longest line, and the height of all.
  Vec2 Extent() const { return extent_; }
  /// The font size, after fitting.
  float FontSize() const { return font_size_; }

  /// The id of the link at a point.
  std::optional<std::string> LinkAt(Vec2 point) const;
  /// The middle of the left edge of the character at a byte of the text, or of the place after the last.
  Vec2 CaretAt(size_t offset) const;
  /// The byte of the text whose caret is nearest to a point.
  size_t OffsetAt(Vec2 point) const;

  /// Paints at `scale` pixels to the design pixel. Only rows from `top` to `bottom` are sure to be in it.
  TextPicture Paint(float scale, Color color, const TextEffects& effects, float top, float bottom) const;

 private:
  struct Shaped;

  void SetAt(float font_size, const TextStyle& style);
  bool Fits(const TextStyle& style) const;
  void ShrinkToFit(const TextStyle& style);
  bool HasHangingLastLine() const;
  void KeepLastLineCompany(const TextStyle& style);

  std::unique_ptr<Shaped> shaped_;
  std::vector<TextLine> lines_;
  Vec2 extent_{0};
  float font_size_ = 0;
};

}  // namespace engine
