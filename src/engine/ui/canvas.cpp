/*
 * Keeps each active canvas placed and scaled to the screen or to a camera's view, and sorts the
 * canvases for drawing and picking. Canvases enter a shared list on activation and leave it on
 * deactivation; the list arranges them in every drawing phase and after a scene loads. Arranging
 * sets the canvas's own transform first and then lets the rects below follow their anchors.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

constexpr float kCanvasDepth = 90;

/// The active canvases. They are arranged last of all, when the camera has made its moves.
struct Canvases {
  Canvases() {
    const auto arrange = [this] {
      for (Canvas* canvas : active) canvas->Arrange();
    };
    App().Every(Phase::kDrawing, arrange);
    Shared<Scenes>().loaded.Add(arrange);
  }

  std::vector<Canvas*> active;
};

// At least one pixel each way, so that no scale comes out as zero.
Vec2 ScreenExtent() { return glm::max(Shared<Screen>().size, 1); }

void FollowAnchorsBelow(const Object& parent) {
  for (Object& child : parent.Children()) {
    if (!child.IsShown()) continue;
    if (auto* rect = child.TryGet<Rect>()) rect->FollowAnchors();
    FollowAnchorsBelow(child);
  }
}

/// Where an object comes in the order of the tree, persistent ones first.
std::vector<int> PlaceInTree(const Object& object) {
  // The scene's root gives 1 and any other root 0, which is what puts persistent objects first.
  if (!object.TryParent()) return {&object == &SceneRoot()};
  std::vector<int> place = PlaceInTree(object.Parent());
  place.push_back(object.IndexInParent());
  return place;
}

}  // namespace

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all = Shared<Canvases>().active;
  // Compared left to right: overlays come after all others whatever their order, and the place in
  // the tree settles ties.
  std::ranges::sort(all, {}, [](const Canvas* canvas) {
    return std::tuple(canvas->overlay, canvas->order, PlaceInTree(canvas->Self()));
  });
  return all;
}

float Canvas::PixelScale() const {
  // A 2560x1080 screen against 1920x1080 has ratios 1.33 and 1. Without a match the scale is 1; a
  // match of 0 gives 1.33, and 0.5 gives about 1.15.
  const Vec2 ratio = ScreenExtent() / glm::max(reference, 1.f);
  return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Box Canvas::FrameBox() const { return Box::Around(match ? ScreenExtent() / PixelScale() : reference); }

void Canvas::Arrange() {
  Vec3 position{ScreenExtent() / 2.f, 0};
  float scale = PixelScale();
  if (!overlay) {
    const View view = camera ? camera->GetView() : CurrentView();
    position = {view.center, kCanvasDepth};
    // From screen pixels to world units, so the canvas keeps its size on screen when the camera
    // zooms.
    scale /= view.pixels_per_unit;
  }
  Self().SetPosition(position);
  Self().SetAngle(0);
  // Dividing by the parent's scale cancels it out.
  Self().SetLocalScale(Vec3(scale) / Self().Parent().Scale());
  FollowAnchorsBelow(Self());
}

void Canvas::Apply(DrawContext& context) const {
  context.flat = true;
  context.layer = Layer::UI;
  context.order = order;
  context.overlay = overlay;
}

void Canvas::OnActivate() {
  Shared<Canvases>().active.push_back(this);
  // Places it at once rather than at the next drawing phase.
  Arrange();
}

void Canvas::OnDeactivate() { std::erase(Shared<Canvases>().active, this); }

void Canvas::Check() const {
  if (match && (*match < 0 || *match > 1)) throw SceneError("a canvas's match goes from 0 to 1");
}

COMPONENTS(Canvas, CanvasGroup)

}  // namespace engine
