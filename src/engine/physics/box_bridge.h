#pragma once

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>

#include "engine/core/object.h"

// Small conversions between the engine's terms and Box2D's.

namespace engine {

inline b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

/// Puts a body where an object is.
inline void Place(b2Body& body, const Object& object) {
  const b2Vec2 position = ToBox(object.Position());
  const float angle = glm::radians(object.Angle());
  if (position != body.GetPosition() || angle != body.GetAngle()) body.SetTransform(position, angle);
}

/// Calls `visit(b2Fixture&)` on each fixture whose bounds may reach into `bounds`.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& bounds, Visit visit) {
  struct Listener : b2QueryCallback {
    explicit Listener(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(*fixture);
      return true;
    }
    Visit& visit;
  } listener(visit);
  world.QueryAABB(&listener, bounds);
}

}  // namespace engine
