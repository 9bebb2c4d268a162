/*
 * Supplies the plane geometry behind colliders: areas, point and segment tests, and the cutting of
 * outlines into convex pieces. Most of it rests on the sign of Turn, which is positive for a left
 * turn. ConvexPieces first makes the outline run anticlockwise, because the corner tests read a
 * left turn as a bulge, and then clips ears until the rest is convex and small enough.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// A corner with its two neighbours.
struct Corner {
  Vec2 before, at, after;

  Corner(const Polygon& polygon, size_t i)
      : before(polygon[(i + polygon.size() - 1) % polygon.size()]),
        at(polygon[i]),
        after(polygon[(i + 1) % polygon.size()]) {}

  bool Bulges() const { return Turn(before, at, after) >= 0; }

  // BestEar passes in the whole outline, these three corners included, so points equal to them
  // must not count. Points on an edge do count.
  bool Covers(Vec2 p) const {
    if (p == before || p == at || p == after) return false;
    return Turn(before, at, p) >= 0 && Turn(at, after, p) >= 0 && Turn(after, before, p) >= 0;
  }
};

// Looks at corners only and so relies on a simple outline: a five-pointed star drawn in one stroke
// turns the same way at each corner too.
bool IsConvex(const Polygon& anticlockwise) {
  for (size_t i = 0; i < anticlockwise.size(); ++i) {
    if (!Corner(anticlockwise, i).Bulges()) return false;
  }
  return true;
}

/// The corner that can be cut off with the shortest cut, which avoids slivers.
std::optional<size_t> BestEar(const Polygon& anticlockwise) {
  std::optional<size_t> best;
  float shortest = 0;
  for (size_t i = 0; i < anticlockwise.size(); ++i) {
    const Corner corner(anticlockwise, i);
    // A corner on a straight line encloses nothing, so it goes at once whatever its cut;
    // ConvexPieces then drops the empty triangle.
    if (Turn(corner.before, corner.at, corner.after) == 0) return i;
    const float cut = Distance(corner.before, corner.after);
    if (!corner.Bulges() || (best && cut >= shortest)) continue;
    if (std::ranges::any_of(anticlockwise, [&](Vec2 p) { return corner.Covers(p); })) continue;
    best = i;
    shortest = cut;
  }
  return best;
}

}  // namespace

float SignedArea(const Polygon& polygon) {
  float twice = 0;
  // Sums a fan of triangles from the first corner; parts outside a dent come out negative and
  // cancel. A unit square gives 1 + 1, halved to 1; fewer than three corners give 0.
  for (size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return twice / 2;
}

bool Encloses(const Polygon& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Counts the edges that a ray towards positive x crosses. A corner level with the point counts
    // as below it, so a ray through a corner where the outline passes from below to above flips
    // `inside` once, and level edges are skipped.
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  const float squared = glm::dot(along, along);
  // Without this a segment of no length would divide by zero.
  if (squared == 0) return from;
  return from + along * std::clamp(glm::dot(point - from, along) / squared, 0.0f, 1.0f);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // For four points on one line every Turn is 0, so the sign test alone would let segments that
  // lie apart meet. From 0 to 1 and from 2 to 3 on the x axis, low.x is 2 and high.x is 1, which
  // settles it.
  const Vec2 low = glm::max(glm::min(a, b), glm::min(c, d));
  const Vec2 high = glm::min(glm::max(a, b), glm::max(c, d));
  if (low.x > high.x || low.y > high.y) return false;
  return Turn(a, b, c) * Turn(a, b, d) <= 0 && Turn(c, d, a) * Turn(c, d, b) <= 0;
}

bool IsSimple(const Polygon& polygon) {
  const size_t count = polygon.size();
  for (size_t i = 0; i < count; ++i) {
    // Neighbouring edges share a corner and would always meet, so j starts two further on, and
    // edge 0 also leaves out the last edge. With four corners, just 0 with 2 and 1 with 3 are
    // tested.
    for (size_t j = i + 2; j < count - (i == 0); ++j) {
      if (SegmentsMeet(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count])) return false;
    }
  }
  return SignedArea(polygon) != 0;
}

std::vector<Polygon> ConvexPieces(Polygon polygon, size_t most_corners) {
  if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
  std::vector<Polygon> pieces;
  // Each round removes one corner, so the loop ends. A strictly convex outline of 10 corners with
  // a limit of 8 loses two triangles and leaves an octagon.
  while (polygon.size() > most_corners || !IsConvex(polygon)) {
    const std::optional<size_t> ear = BestEar(polygon);
    if (!ear) return pieces;
    const Corner corner(polygon, *ear);
    Polygon piece{corner.before, corner.at, corner.after};
    if (SignedArea(piece) > 0) pieces.push_back(std::move(piece));
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(*ear));
  }
  if (SignedArea(polygon) > 0) pieces.push_back(std::move(polygon));
  return pieces;
}

Polygon Transformed(Polygon polygon, const Transform& transform) {
  for (Vec2& corner : polygon) corner = transform.Apply(corner);
  return polygon;
}

}  // namespace engine
