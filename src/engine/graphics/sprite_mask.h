#pragma once

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A shape, itself unseen, inside or outside of which drawables with a `mask` are visible.
///
/// A drawable obeys the masks nearest to it in the tree: those below the first of its ancestors that has any
/// shown. So two close-ups never see each other's.
struct SpriteMask : Component {
  Sprite sprite;
  /// Stretches the sprite to this size, in local units. Without a sprite, the mask is a box of this size.
  std::optional<Vec2> size;
  /// Keeps it from all that lies outside its object's parent.
  bool local = false;
  FIELDS(sprite, size, local)

  void Draw(class Painter& painter) const;
};

}  // namespace engine
