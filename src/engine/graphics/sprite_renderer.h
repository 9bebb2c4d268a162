#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Draws a sprite with its pivot at the object's position, or over the object's Frame if it has one.
struct SpriteRenderer : Drawable {
  Sprite sprite;
  bool flip_x = false;
  bool flip_y = false;
  /// Stretches it to this size, in local units. A nine-slice sprite keeps its corners.
  /// Without a sprite, it draws a plain box of this size.
  std::optional<Vec2> size;
  MORE_FIELDS(Drawable, sprite, flip_x, flip_y, size)

  void Draw(Painter& painter) const override;
  std::optional<Box> Bounds() const override;
};

}  // namespace engine
