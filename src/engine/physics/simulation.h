#pragma once

#include <list>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/signal.h"
#include "engine/physics/contacts.h"
#include "engine/physics/presence.h"

namespace engine {

/// The Box2D world behind all bodies and colliders: `Shared<Simulation>()`. For the engine's own use.
///
/// The components hold the truth. Before each step and each query Box2D is brought into line with them, and
/// after a step each object is moved by as much as its body moved; so a body below a moving object is
/// carried along. Box2D's sensors miss every pair without a dynamic body, so overlaps are found here, with
/// its shapes and broad phase. There are few bodies, and none ever sleeps.
class Simulation : b2ContactFilter {
 public:
  Simulation();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(PhysicsSpace& space) { spaces_.push_back(&space); }
  void Remove(PhysicsSpace& space) { std::erase(spaces_, &space); }

  /// Tells Box2D where everything is now.
  void CatchUp();
  const b2World& BoxWorld() const { return world_; }

  /// A step has moved a body by so much. A correction made here comes before overlaps are looked for.
  Signal<Body&, Vec2> moved;

 private:
  struct Mover {
    Body* body = nullptr;
    b2Body* box_body = nullptr;
    b2Vec2 position_before{0, 0};
    float angle_before = 0;
  };

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  Presence::Belonging BelongingOf(const Object& object) const;
  void Step();
  static void Prepare(Mover& mover);
  void Follow(const Mover& mover);
  void NoteCollisions();
  void NoteOverlaps(const Presence& presence);

  b2World world_;
  std::vector<Mover> movers_;
  std::vector<const PhysicsSpace*> spaces_;
  std::list<Presence> presences_;
  int last_serial_ = 0;
  Contacts contacts_;
};

}  // namespace engine
