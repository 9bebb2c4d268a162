#pragma once

#include "engine/graphics/box.h"
#include "engine/graphics/drawable.h"
#include "engine/text/layout.h"

namespace engine {

/// A text, in the world or on a canvas. Its lengths are design pixels in both. Write the fields freely: it is
/// laid out when it is next drawn or asked about. `color`, `layer` and `order` come from Drawable.
class Label : public Drawable, public TextStyle {
 public:
  Label();
  ~Label() override;

  std::string text;
  VerticalAlign valign = VerticalAlign::kMiddle;
  TextEffects effects;
  MORE_FIELDS(Drawable, text, font, title, bold, rich, size, line_spacing, align, valign, box, wrap, fit,
              balance, effects)

  /// The byte of `text` before which a caret is drawn.
  std::optional<size_t> caret;

  /// At least one, even for an empty text.
  const std::vector<TextLine>& Lines() const { return Layout().Lines(); }
  /// The lines that another text would get.
  std::vector<TextLine> LinesOf(std::string_view other) const;
  const TextLayout& Layout() const;
  /// What the lines cover, in the object's own space.
  Box TextBox() const;

  /// The id of the link at a point of the object's own space.
  std::optional<std::string> LinkAt(Vec2 local) const;
  /// The byte of `text` whose caret is nearest to such a point.
  size_t OffsetAt(Vec2 local) const;

  void Draw(Painter& painter) const override;
  /// Its Frame or `box`; where that sets no limit, as far as the text goes.
  std::optional<Box> Bounds() const override;
  void OnDeactivate() override;

 private:
  struct Cache;

  /// Its Frame, or else `box` around its position; in its own space.
  Box Room() const;
  TextStyle StyleInRoom() const;
  Vec2 ToLayout(Vec2 local) const;
  void Repaint(float scale, float top, float bottom) const;

  std::unique_ptr<Cache> cache_;
};

}  // namespace engine
