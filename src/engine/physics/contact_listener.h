#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A mix-in for a component on the object of a collider, or of that collider's body. The calls come after
/// each physics step: Enter once, Stay in that step and every later one, Exit once.
class ContactListener {
 public:
  /// Overlaps in which one collider is a trigger and one belongs to a body.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// Contacts of two solid colliders, one of which belongs to a body that is not kinematic.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
