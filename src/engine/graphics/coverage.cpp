/*
 * Sorts a picture's cells by alpha into boxes that are solid or mixed, and leaves clear ones out.
 * Each row of cells is cut into runs of one kind, and a run that continues the box above it
 * extends that box.
 */
#include "engine/graphics/coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCell = 32;
/// Filtering mixes in what lies just outside a cell.
constexpr int kFilterReach = 2;

enum class Kind { kClear, kSolid, kMixed };

Kind KindOfCell(const Picture& picture, Size corner) {
  // The cell at 32 is judged by pixels 30 to 65, so a solid box has no clear neighbour to blend in
  // at its edge.
  const Size from = glm::max(corner - kFilterReach, Size(0));
  const Size to = glm::min(corner + kCell + kFilterReach, picture.size);
  int any = 0;
  int all = 255;
  for (int y = from.y; y < to.y; ++y) {
    const std::uint8_t* row = &picture.pixels[size_t{4} * y * picture.size.x];
    for (int x = from.x; x < to.x; ++x) {
      any |= row[4 * x + 3];
      all &= row[4 * x + 3];
    }
    if (any != 0 && all != 255) return Kind::kMixed;
  }
  return any == 0 ? Kind::kClear : Kind::kSolid;
}

/// Adds a run of cells, to a box of the same width just above it if there is one.
void AddRun(std::vector<Box>& boxes, Box run) {
  // Exact comparison of floats works here, because touching rows get their common edge from the
  // same integers.
  const auto above = std::ranges::find_if(
      boxes, [&](const Box& box) { return box.min == Vec2(run.min.x, run.max.y) && box.max.x == run.max.x; });
  if (above == boxes.end()) return boxes.push_back(run);
  above->min.y = run.min.y;
}

}  // namespace

Coverage Coverage::Of(const Picture& picture) {
  const auto share = [&](int x, int y) {
    const Vec2 from_top = Vec2(glm::min(Size(x, y), picture.size)) / Vec2(picture.size);
    return Vec2(from_top.x, 1 - from_top.y);
  };
  Coverage coverage;
  for (int y = 0; y < picture.size.y; y += kCell) {
    Kind kind = Kind::kClear;
    // One step past the right edge counts as clear, which closes a run still open there. For a
    // width of 70, x ends at 96, and share cuts it back to 70.
    for (int start = 0, x = 0; x < picture.size.x + kCell; x += kCell) {
      const Kind next = x < picture.size.x ? KindOfCell(picture, {x, y}) : Kind::kClear;
      if (next == kind) continue;
      if (kind != Kind::kClear) {
        AddRun(kind == Kind::kSolid ? coverage.solid : coverage.mixed,
               {share(start, y + kCell), share(x, y)});
      }
      kind = next;
      start = x;
    }
  }
  return coverage;
}

}  // namespace engine
