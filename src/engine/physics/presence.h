#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/box_bridge.h"
#include "engine/physics/collider.h"

namespace engine {

/// An active collider as Box2D knows it: a fixture for each convex piece.
class Presence {
 public:
  /// What a collider belongs to.
  struct Belonging {
    Body* body = nullptr;
    b2Body* box_body = nullptr;
    const PhysicsSpace* space = nullptr;

    bool operator==(const Belonging&) const = default;
  };

  Presence(Collider& collider, int serial, b2World& world);
  Presence(const Presence&) = delete;
  ~Presence();

  static const Presence& Of(b2Fixture& fixture);

  /// Brings the fixtures into line with the collider. They are made anew only if it has changed.
  void CatchUp(const Belonging& belonging);
  /// Takes the fixtures off their body, until the next CatchUp.
  void Detach();

  Body* OwningBody() const { return belonging_.body; }
  const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
  bool IsTrigger() const { return trigger_; }
  bool CanMeet(const Presence& other) const;

  Collider& collider;
  /// Grows with each activation, so a collider that was hidden and shown again is a newcomer.
  const int serial;

 private:
  void Attach(b2Body& carrier);
  void AddFixture(b2Body& carrier, const b2Shape& shape);

  b2World& world_;
  /// Carries the fixtures while the collider has no body.
  b2Body& anchor_;
  Belonging belonging_;
  bool trigger_ = false;
  float friction_ = 0;
  float bounce_ = 0;
  /// In the space of the carrier: as the fixtures have it, and as it was last traced.
  Shape shape_, traced_;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
