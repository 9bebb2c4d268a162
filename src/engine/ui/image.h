#pragma once

#include "engine/graphics/sprite_renderer.h"

namespace engine {

/// A `sprite` stretched over its object's Rect; without a sprite, a plain `color`. Without a Rect it keeps
/// its own size.
struct Image : SpriteRenderer {
  /// Gives the Rect, if there is one, the size of the sprite.
  void UseSpriteSize();

  void Draw(Painter& painter) const override;
  std::optional<Box> Bounds() const override;
};

}  // namespace engine
