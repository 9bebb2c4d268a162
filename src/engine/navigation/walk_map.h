#pragma once

#include <vector>

#include "engine/physics/polygon.h"

namespace engine {

/// An outline and the holes in it.
struct Region {
  Polygon outline;
  std::vector<Polygon> holes;

  bool operator==(const Region&) const = default;
};

/// The ground that can be walked on, and the shortest ways across it.
///
/// Walkers keep a hair's breadth inside the border, while sight lines are tested against the border itself.
/// So no test ever has to decide about a line that merely grazes a corner.
class WalkMap {
 public:
  /// How far inside the border a walker stays.
  static constexpr float kMargin = 0.01f;

  WalkMap() = default;

  /// The union of the regions; one may bridge the hole of another.
  explicit WalkMap(const std::vector<Region>& regions);

  bool Contains(Vec2 point) const;

  /// The points to walk to, one after another. The way ends as near to `to` as one can get; from outside it
  /// leads in first. With no ground at all it is a straight line.
  std::vector<Vec2> FindWay(Vec2 from, Vec2 to) const;

  /// Where a short step ends when the border is a wall to slide along. It holds only those who are inside.
  Vec2 Slide(Vec2 from, Vec2 to) const;

 private:
  struct Sight {
    size_t corner;
    float distance;
  };

  /// A connected piece of ground with its visibility graph.
  struct Island {
    std::vector<Polygon> rings;
    /// The corners that jut into the ground: a shortest way bends nowhere else.
    std::vector<Vec2> corners;
    /// For each corner, those that can be seen from it.
    std::vector<std::vector<Sight>> sights;

    Vec2 Nearest(Vec2 point) const;
  };

  void AddIsland(std::vector<Polygon> rings);
  const Island& IslandNear(Vec2 point) const;
  bool Sees(Vec2 from, Vec2 to) const;
  std::vector<Sight> SightsFrom(const Island& island, Vec2 point) const;
  std::vector<Vec2> CornersBetween(const Island& island, Vec2 start, Vec2 goal) const;

  std::vector<Polygon> border_;
  std::vector<Island> islands_;
};

}  // namespace engine
