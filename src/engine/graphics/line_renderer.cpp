#include "engine/graphics/line_renderer.h"

#include <algorithm>

#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// How many half widths the point of a sharp bend may reach.
constexpr float kLongestMitre = 2;

/// From a point of a line to its left edge, for a half width of 1.
Vec2 SideAt(const std::vector<Vec2>& path, size_t i) {
  const size_t arriving = std::max<size_t>(i, 1);
  const size_t leaving = std::min(i + 1, path.size() - 1);
  const Vec2 in = Direction(path[arriving - 1], path[arriving]);
  const Vec2 out = Direction(path[leaving - 1], path[leaving]);
  const Vec2 halfway = Direction(-in, out);
  const Vec2 along = halfway == Vec2(0) ? in : halfway / std::max(glm::dot(halfway, in), 1 / kLongestMitre);
  return {-along.y, along.x};
}

}  // namespace

void LineRenderer::Draw(Painter& painter) const {
  std::vector<Vec2> path = points;
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (!local) painter.UseWorldSpace();
  if (path.size() < 2 || width <= 0 || painter.PixelScale() == 0) return;

  // Three bands side by side, of which the outer two fade out over a pixel.
  const float pixel = 1 / painter.PixelScale();
  const float core = std::max(width - pixel, 0.f) / 2;
  const float strength = std::min(width / pixel, 1.f);
  const std::array offsets{-core - pixel, -core, core, core + pixel};
  const std::array opacities{0.f, strength, strength, 0.f};
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 from = SideAt(path, i - 1);
    const Vec2 to = SideAt(path, i);
    for (size_t a = 0, b = 1; b < offsets.size(); ++a, ++b) {
      painter.Fill({path[i - 1] + from * offsets[a], path[i] + to * offsets[a], path[i] + to * offsets[b],
                    path[i - 1] + from * offsets[b]},
                   {opacities[a], opacities[a], opacities[b], opacities[b]});
    }
  }
}

COMPONENTS(LineRenderer)

}  // namespace engine
