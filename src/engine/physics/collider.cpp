/*
 * Enrols colliders with the shared Simulation while they are active, and turns each kind into a
 * Shape for Presence to build fixtures from. Trace adds the offset before it applies the
 * transform, so the object's scale and rotation act on the offset too.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/simulation.h"

namespace engine {

void Collider::OnActivate() { Shared<Simulation>().Add(*this); }
void Collider::OnDeactivate() { Shared<Simulation>().Remove(*this); }

void BoxCollider::Trace(const Transform& space, Shape& shape) const {
  const Vec2 half = size / 2.f;
  shape.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  for (Vec2& point : shape.points) point = space.Apply(point + offset);
  shape.radius = 0;
}

void CircleCollider::Trace(const Transform& space, Shape& shape) const {
  shape.points = {space.Apply(offset)};
  // Axes of length 2 and 3 turn a radius of 0.5 into 1.5.
  shape.radius = radius * std::max(glm::length(space.x_axis), glm::length(space.y_axis));
}

void PolygonCollider::Trace(const Transform& space, Shape& shape) const {
  shape.points = points;
  for (Vec2& point : shape.points) point = space.Apply(point + offset);
  shape.radius = 0;
}

void PolygonCollider::Check() const {
  if (!IsSimple(points)) throw SceneError("points: expected an outline that does not cross itself");
}

COMPONENTS(BoxCollider, CircleCollider, PolygonCollider)

}  // namespace engine
