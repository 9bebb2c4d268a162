#pragma once

#include "engine/core/object.h"
#include "engine/physics/polygon.h"

namespace engine {

/// A polygon; or, with a radius, a circle around the only point.
struct Shape {
  Polygon points;
  float radius = 0;
};

/// An area that bodies, line casts and the pointer can meet. It follows its object's placement and scale.
/// It belongs to the nearest Body at or above the object; with none it stands still unless it is moved.
struct Collider : Component {
  Vec2 offset{0};
  /// Reports overlaps and stops nothing.
  bool trigger = false;
  float friction = 0.4f;
  /// The share of the speed that a collision gives back.
  float bounce = 0;
  FIELDS(offset, trigger, friction, bounce)

  /// Where `offset` lies in the world.
  Vec2 Center() const { return Self().ToWorld().Apply(offset); }

  /// Gives its shape, with `space` applied to the object's own coordinates.
  virtual void Trace(const Transform& space, Shape& shape) const = 0;

  void OnActivate() override;
  void OnDeactivate() override;
};

struct BoxCollider : Collider {
  Vec2 size{1};
  MORE_FIELDS(Collider, size)

  void Trace(const Transform& space, Shape& shape) const override;
};

/// Stays round under an uneven scale, and takes the larger one.
struct CircleCollider : Collider {
  float radius = 0.5f;
  MORE_FIELDS(Collider, radius)

  void Trace(const Transform& space, Shape& shape) const override;
};

/// Any outline that does not cross itself.
struct PolygonCollider : Collider {
  Polygon points;
  MORE_FIELDS(Collider, points)

  void Trace(const Transform& space, Shape& shape) const override;
  void Check() const override;
};

}  // namespace engine
