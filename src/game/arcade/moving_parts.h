#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/puzzles/button.h"

// What the action games keep doing to their cars, claws and animals.

namespace arcade {

using namespace puzzles;

inline Vec2& VelocityOf(const Link& object) { return object->Get<Body>().velocity; }
inline Animator& AnimatorOf(const Link& object) { return object->Get<Animator>(); }

inline bool IsNamed(const Collider& collider, std::string_view name) {
  return collider.Self().Name() == name;
}

}  // namespace arcade
