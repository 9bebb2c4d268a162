#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle, from its bottom left to its top right.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  /// The box of a size that has the origin at `pivot`, in shares from its bottom left.
  static Box Around(Vec2 extent, Vec2 pivot = Vec2(0.5f)) {
    return {-pivot * extent, (1.f - pivot) * extent};
  }

  Vec2 Extent() const { return max - min; }
  /// The point at shares of its width and height.
  Vec2 At(Vec2 shares) const { return min + shares * Extent(); }
  Vec2 Center() const { return At(Vec2(0.5f)); }
  bool Contains(Vec2 p) const { return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  /// What the two have in common, which may be empty.
  Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// Anticlockwise from the bottom left.
  std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
  /// The least box that holds this one in another space.
  Box Through(const Transform& transform) const {
    const Vec2 reach =
        (glm::abs(transform.x_axis * Extent().x) + glm::abs(transform.y_axis * Extent().y)) / 2.f;
    return {transform.Apply(Center()) - reach, transform.Apply(Center()) + reach};
  }
  bool operator==(const Box&) const = default;
};

/// A mix-in for components that give their object a box, which labels and images there fill.
struct Frame {
  /// In the object's own space.
  virtual Box FrameBox() const = 0;

 protected:
  ~Frame() = default;
};

}  // namespace engine
