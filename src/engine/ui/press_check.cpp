// Part of `pier-dev check`: what a pointer presses is where it is drawn. A collider that takes presses lies
// mostly over its object's pictures, and so does the box of a button of the interface; a Hotspot says that
// it is meant otherwise.

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/check.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

/// Points across a box, in each direction, at which it is tested whether a picture lies there.
constexpr int kSamples = 12;
/// The share of the pressed area that must lie over pictures.
constexpr float kMost = 0.5f;

/// Where a press reaches the object, in its own space, and whether a point lies within it.
struct PressedArea {
  Box box;
  Vec2 centre{0};
  /// For a round collider; 0 for a box.
  float radius = 0;

  bool Contains(Vec2 point) const { return radius == 0 || Distance(point, centre) <= radius; }
};

std::optional<PressedArea> ColliderArea(const Collider& collider) {
  Shape shape;
  collider.Trace({}, shape);
  if (shape.points.empty()) return std::nullopt;
  Box box{shape.points[0], shape.points[0]};
  for (const Vec2 point : shape.points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  const float radius = shape.points.size() == 1 ? shape.radius : 0;
  return PressedArea{{box.min - shape.radius, box.max + shape.radius}, box.Center(), radius};
}

/// What a press on the component's object reaches, if this component is what makes it take presses there.
std::optional<PressedArea> AreaOf(const Component& component) {
  const Object& object = component.Self();
  if (!TakesPresses(object) || object.TryGet<Hotspot>()) return std::nullopt;
  if (object.TryGetAbove<Canvas>()) {
    // A listener with no box of its own is pressed through its pictures, which are then right by nature.
    const auto* listener = dynamic_cast<const PointerListener*>(&component);
    const std::optional<Box> box = listener ? BoxOf(object) : std::nullopt;
    if (!box || listener != object.TryGet<PointerListener>()) return std::nullopt;
    return PressedArea{*box};
  }
  const auto* collider = dynamic_cast<const Collider*>(&component);
  return collider ? ColliderArea(*collider) : std::nullopt;
}

/// The share of the area that lies over one of the boxes.
float ShareOver(const PressedArea& area, const std::vector<Box>& pictures) {
  int inside = 0;
  int over = 0;
  for (int i = 0; i < kSamples; ++i) {
    for (int j = 0; j < kSamples; ++j) {
      const Vec2 point = area.box.At((Vec2(i, j) + 0.5f) / static_cast<float>(kSamples));
      if (!area.Contains(point)) continue;
      ++inside;
      over += std::ranges::any_of(pictures, [&](const Box& box) { return box.Contains(point); });
    }
  }
  return inside == 0 ? 1 : static_cast<float>(over) / static_cast<float>(inside);
}

void CheckPressedWhereDrawn(const Component& component) {
  const std::optional<PressedArea> area = AreaOf(component);
  if (!area || area->box.IsEmpty()) return;
  const std::vector<Box> pictures = PictureBoxesOf(component.Self(), Drawn::kAtAnyTime);
  const std::string& name = component.Self().Name();
  if (pictures.empty()) {
    throw SceneError(
        "\"{}\" is pressed where nothing of it is drawn: give it its picture, or a Hotspot if the backdrop "
        "paints it",
        name);
  }
  if (const float share = ShareOver(*area, pictures); share < kMost) {
    throw SceneError(
        "\"{}\" takes presses off its pictures: {:.0f}% of where it is pressed lies over them; move the one "
        "onto the other, or give it a Hotspot if it is meant to reach further",
        name, share * 100);
  }
}

COMPONENT_CHECK(CheckPressedWhereDrawn);

}  // namespace
}  // namespace engine
