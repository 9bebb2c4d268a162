/*
 * Mirrors one collider into Box2D fixtures. CatchUp traces the collider in the space of its
 * carrier, which is its body's box or else the static anchor, and compares the result with what
 * the fixtures were built from; a difference leads to Detach and Attach. The fixtures' user data
 * points back to the Presence, so it must stay at one address while they exist.
 */
#include "engine/physics/presence.h"

#include <algorithm>

namespace engine {
namespace {

/// Shapes that differ by less are the same but for rounding.
constexpr float kRounding = 0.001f;

bool Alike(const Shape& a, const Shape& b) {
  const auto close = [](Vec2 p, Vec2 q) { return Distance(p, q) < kRounding; };
  return std::abs(a.radius - b.radius) < kRounding && std::ranges::equal(a.points, b.points, close);
}

/// Box2D aborts on a polygon that is next to nothing, as is that of an object which shrinks away.
bool HasSubstance(const Polygon& convex) {
  float perimeter = 0;
  for (size_t i = 0; i < convex.size(); ++i)
    perimeter += Distance(convex[i], convex[(i + 1) % convex.size()]);
  // A long strip of length L and width w has an area of L * w and a perimeter near 2 * L, so it
  // passes once w exceeds about b2_linearSlop.
  return SignedArea(convex) > perimeter * b2_linearSlop / 2;
}

b2Body& NewStaticBody(b2World& world) {
  const b2BodyDef definition;
  return *world.CreateBody(&definition);
}

}  // namespace

Presence::Presence(Collider& collider, int serial, b2World& world)
    : collider(collider), serial(serial), world_(world), anchor_(NewStaticBody(world)) {}

Presence::~Presence() {
  // Destroying the anchor would not remove fixtures that hang on a body's box, so they are taken
  // off first.
  Detach();
  world_.DestroyBody(&anchor_);
}

const Presence& Presence::Of(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps what a fixture belongs to as an integer.
  return *reinterpret_cast<const Presence*>(fixture.GetUserData().pointer);
}

bool Presence::CanMeet(const Presence& other) const {
  // Two colliders without a body compare equal here, both null, so they do not meet; nor do two of
  // the same body.
  return belonging_.space == other.belonging_.space && belonging_.body != other.belonging_.body;
}

void Presence::CatchUp(const Belonging& belonging) {
  // The anchor follows the object, so a collider that merely moves traces the same shape and keeps
  // its fixtures.
  if (!belonging.body) Place(anchor_, collider.Self());
  b2Body& carrier = belonging.body ? *belonging.box_body : anchor_;
  const Transform carrier_to_world =
      Transform::Of({FromBox(carrier.GetPosition()), 0}, glm::degrees(carrier.GetAngle()), Vec3(1));
  // A Box2D body has no scale, so the carrier's transform uses 1 and the object's scale ends up in
  // the traced points.
  collider.Trace(carrier_to_world.Inverse() * collider.Self().ToWorld(), traced_);
  if (belonging == belonging_ && Alike(traced_, shape_) && collider.trigger == trigger_ &&
      collider.friction == friction_ && collider.bounce == bounce_) {
    return;
  }
  // This must come before the assignments: it clears shape_ and belonging_, which Attach and
  // OwningBody rely on afterwards.
  Detach();
  belonging_ = belonging;
  shape_ = traced_;
  trigger_ = collider.trigger;
  friction_ = collider.friction;
  bounce_ = collider.bounce;
  Attach(carrier);
}

void Presence::Detach() {
  for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
  fixtures_.clear();
  // With the points gone, the next CatchUp sees a difference and builds the fixtures again, even
  // if the collider itself is unchanged.
  shape_.points.clear();
  belonging_ = {};
}

void Presence::Attach(b2Body& carrier) {
  if (shape_.radius > 0) {
    b2CircleShape circle;
    circle.m_p = ToBox(shape_.points.front());
    circle.m_radius = shape_.radius;
    return AddFixture(carrier, circle);
  }
  // The limit passed here also keeps each piece within the fixed array below. A circle of radius 0
  // arrives with a single point and yields no piece.
  for (const Polygon& piece : ConvexPieces(shape_.points, b2_maxPolygonVertices)) {
    if (!HasSubstance(piece)) continue;
    b2Vec2 corners[b2_maxPolygonVertices];
    std::ranges::transform(piece, corners, ToBox);
    b2PolygonShape polygon;
    polygon.Set(corners, static_cast<int>(piece.size()));
    AddFixture(carrier, polygon);
  }
}

void Presence::AddFixture(b2Body& carrier, const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.isSensor = trigger_;
  // Box2D takes the square root of the product of two frictions, which one negative value could
  // turn into NaN.
  definition.friction = std::max(friction_, 0.f);
  definition.restitution = bounce_;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures_.push_back(carrier.CreateFixture(&definition));
}

}  // namespace engine
