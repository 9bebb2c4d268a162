/*
 * Joins the active walk areas into one map and keeps the bodies of agents inside it. Areas enter
 * and leave the shared Ground as they are activated and deactivated. The map is brought up to date
 * only when somebody asks for it, be it CurrentWalkMap or HoldInside after a body has moved.
 */
#include "engine/navigation/walk_area.h"

#include <algorithm>

#include "engine/navigation/agent.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

class Ground {
 public:
  Ground() {
    Shared<Simulation>().moved.Add([this](Body& body, Vec2 step) { HoldInside(body, step); });
  }

  const WalkMap& Map() {
    std::vector<Region> regions;
    for (const WalkArea* area : areas) {
      const Transform to_world = area->Self().ToWorld();
      Region& region = regions.emplace_back(Region{Transformed(area->outline, to_world)});
      for (const Polygon& hole : area->holes) region.holes.push_back(Transformed(hole, to_world));
    }
    // The comparison is in world space, so moving an area's object causes a rebuild just as
    // editing its outline does.
    if (regions != mapped_) {
      map_ = WalkMap(regions);
      mapped_ = std::move(regions);
    }
    return map_;
  }

  std::vector<const WalkArea*> areas;

 private:
  void HoldInside(Body& body, Vec2 step) {
    Object& walker = body.Self();
    if (body.kinematic || !walker.TryGet<Agent>()) return;
    const Collider* collider = walker.TryGet<Collider>();
    if (!collider || !collider->IsActive() || collider->trigger) return;
    const Vec2 wanted = collider->Center();
    // The body has already moved, so its centre was at `wanted - step` before.
    const Vec2 allowed = Map().Slide(wanted - step, wanted);
    // Shifts the object by the centre's correction, since the collider may sit off the object's
    // position.
    if (allowed != wanted) walker.MoveTo(Vec2(walker.Position()) + allowed - wanted);
  }

  std::vector<Region> mapped_;
  WalkMap map_;
};

}  // namespace

void WalkArea::OnActivate() { Shared<Ground>().areas.push_back(this); }
void WalkArea::OnDeactivate() { std::erase(Shared<Ground>().areas, this); }

void WalkArea::Check() const {
  if (!IsSimple(outline)) throw SceneError("outline: expected an outline that does not cross itself");
  if (!std::ranges::all_of(holes, IsSimple))
    throw SceneError("holes: expected outlines that do not cross themselves");
}

const WalkMap& CurrentWalkMap() { return Shared<Ground>().Map(); }

COMPONENTS(WalkArea)

}  // namespace engine
