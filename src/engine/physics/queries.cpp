/*
 * Finds colliders on a line or at a point. CollidersOn brings Box2D up to date, gathers the
 * fixtures around the start and those along the ray, then sorts them and drops repeats.
 */
#include "engine/physics/queries.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/simulation.h"

namespace engine {
namespace {

struct Hit {
  float share_of_line;
  const Presence* presence;
};

struct RayListener : b2RayCastCallback {
  std::vector<Hit> hits;

  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
    hits.push_back({fraction, &Presence::Of(*fixture)});
    // Returning 1 leaves the ray at full length, so Box2D goes on to further fixtures; they come
    // in no set order, hence the later sort.
    return 1;
  }
};

std::vector<Collider*> CollidersOn(Vec2 from, Vec2 to) {
  Simulation& simulation = Shared<Simulation>();
  simulation.CatchUp();
  RayListener ray;
  const b2Vec2 start = ToBox(from);
  // Box2D's ray cast does not report a shape that contains its start, so these are looked up
  // separately, with share 0.
  ForEachFixtureNear(simulation.BoxWorld(), {start, start}, [&](b2Fixture& fixture) {
    if (fixture.TestPoint(start)) ray.hits.push_back({0, &Presence::Of(fixture)});
  });
  if (Distance(from, to) > 0) simulation.BoxWorld().RayCast(&ray, start, ToBox(to));

  std::ranges::sort(ray.hits, {}, [](const Hit& hit) {
    return std::tuple(hit.share_of_line, hit.presence->collider.Self().Position().z, -hit.presence->serial);
  });
  std::vector<Collider*> colliders;
  for (const Hit& hit : ray.hits) {
    Collider* collider = &hit.presence->collider;
    // A collider cut into several pieces can be hit once for each; after the sort the first hit is
    // the nearest.
    if (std::ranges::count(colliders, collider) == 0) colliders.push_back(collider);
  }
  return colliders;
}

}  // namespace

std::vector<Collider*> CollidersAt(Vec2 point) { return CollidersOn(point, point); }

Collider* LineCast(Vec2 from, Vec2 to) {
  const std::vector<Collider*> colliders = CollidersOn(from, to);
  return colliders.empty() ? nullptr : colliders.front();
}

}  // namespace engine
