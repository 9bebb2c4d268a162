#pragma once

#include <vector>

#include "engine/graphics/drawable.h"

namespace engine {

/// A line of even width through some points.
struct LineRenderer : Drawable {
  /// World positions, unless `local` says that they are in the object's own space.
  std::vector<Vec2> points;
  bool local = false;
  /// In the same units as the points.
  float width = 0.05f;
  MORE_FIELDS(Drawable, points, local, width)

  void Draw(Painter& painter) const override;
};

}  // namespace engine
