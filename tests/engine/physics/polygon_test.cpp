/*
 * Checks convex decomposition by sampling: for fixed and pseudo-random outlines, a point inside
 * the outline must lie in exactly one piece and a point outside it in none, so gaps and overlaps
 * both fail.
 */
#include "engine/physics/polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace engine {
namespace {

TEST(Polygons, ConvexPiecesCoverAnOutlineExactlyOnce) {
  std::vector<Polygon> outlines{
      {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}},  // a U, clockwise
      {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}},  // an L, with corners in line
  };
  std::mt19937 chance(1);
  std::uniform_real_distribution<float> reach(0.5f, 3);
  for (int corners = 5; corners < 40; ++corners) {
    Polygon& star = outlines.emplace_back();
    // Corners go round the origin in order of angle, at most 72 degrees apart, so the outline
    // can't cross itself whatever lengths are drawn.
    for (int i = 0; i < corners; ++i) star.push_back(Heading(360.f * i / corners) * reach(chance));
  }

  for (const Polygon& outline : outlines) {
    ASSERT_TRUE(IsSimple(outline));
    const std::vector<Polygon> pieces = ConvexPieces(outline, 8);
    for (int i = 0; i < 200; ++i) {
      const Vec2 point = Heading(i * 7.3f + 1) * reach(chance);
      const auto covers = [&](const Polygon& piece) { return Encloses(piece, point); };
      ASSERT_EQ(std::ranges::count_if(pieces, covers), Encloses(outline, point) ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace engine
