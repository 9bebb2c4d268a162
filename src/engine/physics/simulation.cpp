/*
 * Copies component state into a Box2D world, steps it and copies the results back to the objects.
 * CatchUp places the boxes and refreshes the fixtures, and BelongingOf ties each collider to a
 * body and a space. Step depends on its order: collisions are read straight after the world step,
 * overlaps only once the objects have moved, and listeners are told last.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/core/application.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The floor for a body's mass; SetMassData would turn zero or less into 1.
constexpr float kLeastMass = 0.0001f;

/// A body turns about its object's origin. Without a solid collider it does so like a ring of radius 1.
b2MassData MassOf(const b2Body& body, float mass) {
  float area = 0, inertia = 0;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    // With density 1 the mass is the area. The inertia is taken about the body's origin, so the
    // pieces can simply be added up.
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    inertia += piece.I;
  }
  // Scales the inertia from density 1 to the wanted mass. A 1 by 1 box centred on the origin has
  // area 1 and inertia 1/6, so a mass of 3 gives 0.5.
  return {mass, b2Vec2_zero, area > 0 ? mass * inertia / area : mass};
}

bool Overlap(const b2Fixture& a, const b2Fixture& b) {
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                       b.GetBody()->GetTransform());
}

}  // namespace

Simulation::Simulation() : world_({0, -kGravity}) {
  world_.SetAllowSleeping(false);
  world_.SetContactFilter(this);
  App().Every(Phase::kPhysics, [this] { Step(); });
}

void Simulation::Add(Body& body) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  movers_.push_back({&body, world_.CreateBody(&definition)});
}

void Simulation::Remove(Body& body) {
  // Destroying a box body destroys its fixtures too, so each Presence must drop its pointers
  // first. The next CatchUp attaches the collider to the nearest remaining body or to its anchor.
  for (Presence& presence : presences_) {
    if (presence.OwningBody() == &body) presence.Detach();
  }
  const auto mover = std::ranges::find(movers_, &body, &Mover::body);
  world_.DestroyBody(mover->box_body);
  movers_.erase(mover);
}

// A list never moves its elements, so the addresses kept in the fixtures' user data stay valid as
// others come and go.
void Simulation::Add(Collider& collider) { presences_.emplace_back(collider, ++last_serial_, world_); }

void Simulation::Remove(Collider& collider) {
  presences_.remove_if([&](const Presence& presence) { return &presence.collider == &collider; });
}

void Simulation::CatchUp() {
  // Boxes go first, since each Presence traces its collider relative to where the carrier stands.
  for (const Mover& mover : movers_) Place(*mover.box_body, mover.body->Self());
  for (Presence& presence : presences_) presence.CatchUp(BelongingOf(presence.collider.Self()));
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Sensor pairs are turned away here because NoteOverlaps finds them itself.
  return !a->IsSensor() && !b->IsSensor() && Presence::Of(*a).CanMeet(Presence::Of(*b));
}

Presence::Belonging Simulation::BelongingOf(const Object& object) const {
  Presence::Belonging belonging;
  // Walks upwards and keeps the first match, so the nearest wins. Body and space are sought
  // independently and may sit on different objects.
  for (const Object* above = &object; above; above = above->TryParent()) {
    for (const Mover& mover : movers_) {
      if (belonging.body || &mover.body->Self() != above) continue;
      belonging.body = mover.body;
      belonging.box_body = mover.box_body;
    }
    for (const PhysicsSpace* space : spaces_) {
      if (!belonging.space && &space->Self() == above) belonging.space = space;
    }
  }
  return belonging;
}

void Simulation::Step() {
  CatchUp();
  for (Mover& mover : movers_) Prepare(mover);
  world_.Step(kFixedStep, kVelocityIterations, kPositionIterations);
  // Must precede the second CatchUp, which may rebuild fixtures: destroying a fixture destroys its
  // contacts.
  NoteCollisions();
  for (const Mover& mover : movers_) Follow(mover);
  // Follow and the listeners of `moved` have shifted objects since the step, so the overlap tests
  // need fresh placements.
  CatchUp();
  for (const Presence& presence : presences_) {
    // CanMeet refuses pairs without any body, so starting from colliders that have one misses
    // nothing. A pair with two bodies is found from both sides, and Note keeps it once.
    if (presence.OwningBody()) NoteOverlaps(presence);
  }
  contacts_.Announce();
}

void Simulation::Prepare(Mover& mover) {
  Body& body = *mover.body;
  b2Body& box = *mover.box_body;
  box.SetType(body.kinematic ? b2_kinematicBody : b2_dynamicBody);
  box.SetFixedRotation(body.freeze_rotation);
  // Comes after SetType and SetFixedRotation, because a change in either makes Box2D recompute the
  // mass from the fixtures.
  const b2MassData mass = MassOf(box, std::max(body.mass, kLeastMass));
  box.SetMassData(&mass);
  box.SetGravityScale(body.gravity_scale);
  box.SetLinearDamping(body.drag);
  box.SetAngularDamping(body.angular_drag);
  box.SetLinearVelocity(ToBox(body.velocity));
  box.SetAngularVelocity(body.freeze_rotation ? 0 : glm::radians(body.angular_velocity));
  // The exchange empties torque_, so a torque acts for one step.
  box.ApplyTorque(std::exchange(body.torque_, 0), true);
  mover.position_before = box.GetPosition();
  mover.angle_before = box.GetAngle();
}

void Simulation::Follow(const Mover& mover) {
  Body& body = *mover.body;
  Object& object = body.Self();
  const b2Body& box = *mover.box_body;
  body.velocity = FromBox(box.GetLinearVelocity());
  body.angular_velocity = glm::degrees(box.GetAngularVelocity());
  // Adds the change instead of copying the box's angle, so a turn inherited from a parent is kept.
  // If the box turned by 5 degrees and the parent has already carried the object from 30 to 40, it
  // ends at 45.
  if (const float turn = box.GetAngle() - mover.angle_before; turn != 0) {
    object.SetAngle(object.Angle() + glm::degrees(turn));
  }
  if (const Vec2 step = FromBox(box.GetPosition() - mover.position_before); step != Vec2(0)) {
    object.MoveTo(Vec2(object.Position()) + step);
    moved(body, step);
  }
}

void Simulation::NoteCollisions() {
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists pairs whose bounds overlap while their shapes do not touch.
    if (!contact->IsTouching()) continue;
    contacts_.Note(Presence::Of(*contact->GetFixtureA()), Presence::Of(*contact->GetFixtureB()));
  }
}

void Simulation::NoteOverlaps(const Presence& presence) {
  for (const b2Fixture* own : presence.Fixtures()) {
    // Circles and polygons have a single child, so index 0 covers the whole fixture.
    ForEachFixtureNear(world_, own->GetAABB(0), [&](b2Fixture& fixture) {
      const Presence& other = Presence::Of(fixture);
      // Solid pairs are left to NoteCollisions. The query only proposes candidates by their
      // bounds, its own fixtures among them; CanMeet rejects those and Overlap compares the real
      // shapes.
      if ((presence.IsTrigger() || other.IsTrigger()) && presence.CanMeet(other) && Overlap(*own, fixture)) {
        contacts_.Note(presence, other);
      }
    });
  }
}

}  // namespace engine
