/*
 * Builds the walkable ground from regions and finds ways and slides on it. The constructor unites
 * the regions into border_, then shrinks the result by kMargin into islands, each with its
 * visibility graph worked out in advance. Queries pull their points onto the island nearest to the
 * start and test sight against border_. The graph is searched only when the straight line is
 * blocked.
 */
#include "engine/navigation/walk_map.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {
namespace {

namespace clip = ClipperLib;

/// Clipper counts in whole numbers: so many to the unit.
constexpr float kGrid = 10'000;
constexpr float kFar = std::numeric_limits<float>::infinity();

clip::Path ToPath(const Polygon& polygon) {
  clip::Path path;
  for (const Vec2 p : polygon) path.emplace_back(std::llround(p.x * kGrid), std::llround(p.y * kGrid));
  // Gives all paths the same direction. Under the nonzero rule, two overlapping holes drawn in
  // opposite directions would otherwise cancel to 0 and leave ground where they overlap.
  if (!clip::Orientation(path)) clip::ReversePath(path);
  return path;
}

Polygon ToPolygon(const clip::Path& path) {
  Polygon polygon;
  for (const clip::IntPoint& p : path) polygon.push_back(Vec2(p.X, p.Y) / kGrid);
  return polygon;
}

clip::Paths Unite(const std::vector<Region>& regions) {
  clip::Clipper all;
  clip::Paths result;
  for (const Region& region : regions) {
    // Each region loses its own holes before the union, so a hole cuts nothing out of the other
    // regions.
    clip::Clipper cutter;
    cutter.AddPath(ToPath(region.outline), clip::ptSubject, true);
    for (const Polygon& hole : region.holes) cutter.AddPath(ToPath(hole), clip::ptClip, true);
    clip::Paths cut;
    cutter.Execute(clip::ctDifference, cut, clip::pftNonZero);
    all.AddPaths(cut, clip::ptSubject, true);
  }
  all.Execute(clip::ctUnion, result, clip::pftNonZero);
  return result;
}

bool Inside(const std::vector<Polygon>& rings, Vec2 point) {
  // A point on the ground lies in an odd number of rings: one in the outline, two inside a hole,
  // three on an islet within that hole.
  return std::ranges::count_if(rings, [&](const Polygon& ring) { return Encloses(ring, point); }) % 2 == 1;
}

}  // namespace

WalkMap::WalkMap(const std::vector<Region>& regions) {
  const clip::Paths ground = Unite(regions);
  for (const clip::Path& ring : ground) border_.push_back(ToPolygon(ring));

  clip::ClipperOffset shrinker;
  shrinker.AddPaths(ground, clip::jtMiter, clip::etClosedPolygon);
  clip::PolyTree tree;
  // The negative offset pulls outlines in and widens holes, here by 0.01 * 10,000 = 100 grid
  // steps. Passages narrower than twice the margin close, which can split one piece into several
  // islands.
  shrinker.Execute(tree, -kMargin * kGrid);
  for (const clip::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
    // The walk visits all contours at all depths. A hole is picked up as a child of its outline
    // below, and an islet inside a hole becomes an island of its own.
    if (node->IsHole()) continue;
    std::vector<Polygon> rings{ToPolygon(node->Contour)};
    for (const clip::PolyNode* hole : node->Childs) rings.push_back(ToPolygon(hole->Contour));
    AddIsland(std::move(rings));
  }
}

void WalkMap::AddIsland(std::vector<Polygon> rings) {
  Island island{std::move(rings)};
  // Every ring has the ground on its left, so the corners that jut into it are the right turns.
  for (const Polygon& ring : island.rings) {
    for (size_t i = 0; i < ring.size(); ++i) {
      // The index wraps round: in a ring of 4, i = 3 looks at points 3, 0 and 1, so each corner is
      // judged once.
      const Vec2 corner = ring[(i + 1) % ring.size()];
      if (Turn(ring[i], corner, ring[(i + 2) % ring.size()]) < 0) island.corners.push_back(corner);
    }
  }
  // Waits until the corners of all rings are known, as a Sight refers to a corner by its index.
  // Sight tests also need border_ complete, which is why the constructor fills it first.
  for (const Vec2 corner : island.corners) island.sights.push_back(SightsFrom(island, corner));
  islands_.push_back(std::move(island));
}

bool WalkMap::Contains(Vec2 point) const { return Inside(border_, point); }

std::vector<Vec2> WalkMap::FindWay(Vec2 from, Vec2 to) const {
  if (islands_.empty()) return {to};
  // The start alone picks the island. A goal on another one is replaced by the nearest point that
  // can be reached on this one.
  const Island& island = IslandNear(from);
  const Vec2 start = island.Nearest(from);
  const Vec2 goal = island.Nearest(to);
  std::vector<Vec2> way;
  if (!Sees(start, goal)) way = CornersBetween(island, start, goal);
  if (start != from) way.insert(way.begin(), start);
  way.push_back(goal);
  return way;
}

Vec2 WalkMap::Slide(Vec2 from, Vec2 to) const {
  if (islands_.empty()) return to;
  const Island& island = IslandNear(from);
  const Vec2 start = island.Nearest(from);
  // Whoever was put down right on the border counts as inside.
  if (!Contains(from) && Distance(from, start) > 2 * kMargin) return to;
  const Vec2 end = island.Nearest(to);
  // Sliding comes from taking the nearest allowed point. With a wall along x = 5, a step from
  // (4.9, 0) to (5.2, 0.3) ends at (4.99, 0.3). If the border lies between the two points, the
  // walker stays at the start.
  return Sees(start, end) ? end : start;
}

Vec2 WalkMap::Island::Nearest(Vec2 point) const {
  // Returned unchanged, so callers can compare for exact equality to learn whether the point was
  // moved.
  if (Inside(rings, point)) return point;
  Vec2 nearest = rings.front().front();
  for (const Polygon& ring : rings) {
    for (size_t i = 0; i < ring.size(); ++i) {
      const Vec2 candidate = NearestOnSegment(ring[i], ring[(i + 1) % ring.size()], point);
      if (Distance(candidate, point) < Distance(nearest, point)) nearest = candidate;
    }
  }
  return nearest;
}

const WalkMap::Island& WalkMap::IslandNear(Vec2 point) const {
  return *std::ranges::min_element(
      islands_, {}, [&](const Island& island) { return Distance(island.Nearest(point), point); });
}

bool WalkMap::Sees(Vec2 from, Vec2 to) const {
  for (const Polygon& ring : border_) {
    for (size_t i = 0; i < ring.size(); ++i) {
      if (SegmentsMeet(from, to, ring[i], ring[(i + 1) % ring.size()])) return false;
    }
  }
  return true;
}

std::vector<WalkMap::Sight> WalkMap::SightsFrom(const Island& island, Vec2 point) const {
  std::vector<Sight> sights;
  for (size_t i = 0; i < island.corners.size(); ++i) {
    if (Sees(point, island.corners[i])) sights.push_back({i, Distance(point, island.corners[i])});
  }
  return sights;
}

// Dijkstra's search spreads from the goal, so that each corner learns which one comes after it.
std::vector<Vec2> WalkMap::CornersBetween(const Island& island, Vec2 start, Vec2 goal) const {
  // One past the last corner index stands for the goal and ends each chain in `next`.
  const size_t at_goal = island.corners.size();
  std::vector<float> remaining(island.corners.size(), kFar);
  std::vector<size_t> next(island.corners.size(), at_goal);
  using Entry = std::pair<float, size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto spread = [&](size_t from, float so_far, const std::vector<Sight>& sights) {
    for (const auto [corner, distance] : sights) {
      if (so_far + distance >= remaining[corner]) continue;
      remaining[corner] = so_far + distance;
      next[corner] = from;
      open.emplace(remaining[corner], corner);
    }
  };
  spread(at_goal, 0, SightsFrom(island, goal));
  while (!open.empty()) {
    const auto [so_far, corner] = open.top();
    open.pop();
    // A corner is queued again whenever a shorter way turns up, and the old entry stays. If it was
    // queued at 7 and then at 5, the 5 comes out first and the 7 no longer matches.
    if (so_far == remaining[corner]) spread(corner, so_far, island.sights[corner]);
  }

  size_t first = at_goal;
  float shortest = kFar;
  // The start is not part of the graph, so it is joined on here: a corner 4 away with 6 remaining
  // beats one 2 away with 9 remaining.
  for (const auto [corner, distance] : SightsFrom(island, start)) {
    if (distance + remaining[corner] >= shortest) continue;
    shortest = distance + remaining[corner];
    first = corner;
  }
  std::vector<Vec2> corners;
  // When no corner is in sight of the start, `first` is still at_goal and the list stays empty.
  for (size_t i = first; i != at_goal; i = next[i]) corners.push_back(island.corners[i]);
  return corners;
}

}  // namespace engine
