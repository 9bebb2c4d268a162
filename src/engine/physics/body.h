#pragma once

#include "engine/core/object.h"

namespace engine {

/// Moves its object by velocity, gravity and collisions. The colliders at and below the object are its own.
/// Fields and the object's placement may be written at any time; the next step takes them up.
struct Body : Component {
  /// In world units a second.
  Vec2 velocity{0};
  /// In degrees a second, anticlockwise.
  float angular_velocity = 0;
  float gravity_scale = 1;
  float mass = 1;
  /// Left alone, the body loses about two thirds of its speed in 1 / `drag` seconds.
  float drag = 0;
  float angular_drag = 0.05f;
  /// Moves by its velocity alone: it pushes others, and nothing pushes it.
  bool kinematic = false;
  bool freeze_rotation = false;
  FIELDS(velocity, angular_velocity, gravity_scale, mass, drag, angular_drag, kinematic, freeze_rotation)

  /// Turns the body anticlockwise during the next step.
  void AddTorque(float torque) { torque_ += torque; }

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class Simulation;

  float torque_ = 0;
};

/// Sets the colliders at and below its object apart: they meet each other, and nothing else.
struct PhysicsSpace : Component {
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
