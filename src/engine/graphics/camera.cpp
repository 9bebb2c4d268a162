/*
 * Keeps the shown cameras in the order of their activation, and works out from the last one how
 * world units fall on screen pixels.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/core/screen.h"

namespace engine {
namespace {

/// In the order in which they were shown.
struct ShownCameras {
  std::vector<Ref<Camera>> list;
};

View ViewOf(const Camera& camera, Vec2 center) {
  constexpr float kTiny = 0.001f;
  const Vec2 screen = glm::max(Shared<Screen>().size, Size(1));
  const float height = 2 * std::max(camera.size, kTiny);
  // A size of 5.4 on 1000 by 1000 pixels asks for 19.2 by 10.8 units, so the width decides: 52.08
  // pixels per unit, and borders of 219 pixels below and above. Beyond that size the least width
  // no longer grows.
  const float least_width = std::min(height / kPictureExtent.y, 1.f) * kPictureExtent.x;
  const float scale = std::min(screen.y / height, screen.x / least_width);
  const Vec2 border = glm::round(glm::max(screen - kPictureExtent * scale, Vec2(0)) / 2.f);
  return {center, scale * std::max(camera.zoom, kTiny), screen, {border, screen - border}};
}

}  // namespace

Camera* Camera::Current() {
  const auto& shown = Shared<ShownCameras>().list;
  return shown.empty() ? nullptr : shown.back().get();
}

View Camera::GetView() const { return ViewOf(*this, Self().Position()); }

void Camera::OnActivate() { Shared<ShownCameras>().list.emplace_back(this); }

void Camera::OnDeactivate() {
  // Refs whose camera is gone are dropped along with this one.
  std::erase_if(Shared<ShownCameras>().list,
                [this](const Ref<Camera>& shown) { return !shown || &*shown == this; });
}

View CurrentView() {
  const Camera* camera = Camera::Current();
  return camera ? camera->GetView() : ViewOf(Camera(), Vec2(0));
}

COMPONENTS(Camera)

}  // namespace engine
