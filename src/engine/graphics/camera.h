#pragma once

#include "engine/core/object.h"
#include "engine/graphics/box.h"

namespace engine {

/// The size of the game's picture, in world units.
inline constexpr Vec2 kPictureExtent{19.2f, 10.8f};

/// How the world lies on the screen. Screen points are pixels from the bottom left.
struct View {
  /// The world position in the middle of the screen.
  Vec2 center{0};
  float pixels_per_unit = kPixelsPerUnit;
  Vec2 screen{0};
  /// The part of the screen that shows the world. Around it lies a dark border.
  Box picture;

  Vec2 ToScreen(Vec2 world) const { return (world - center) * pixels_per_unit + screen / 2.f; }
  Vec2 ToWorld(Vec2 point) const { return (point - screen / 2.f) / pixels_per_unit + center; }
};

/// Looks at the world from its object's x and y. Of those that are shown, the one shown last draws.
struct Camera : Component {
  /// Half the screen's height in world units. A screen too narrow for the picture shows more than that.
  float size = kPictureExtent.y / 2;
  /// Enlarges the world within the picture.
  float zoom = 1;
  FIELDS(size, zoom)

  /// The one that draws, or null.
  static Camera* Current();

  View GetView() const;
  Vec2 WorldToScreen(Vec2 world) const { return GetView().ToScreen(world); }
  Vec2 ScreenToWorld(Vec2 point) const { return GetView().ToWorld(point); }

  void OnActivate() override;
  void OnDeactivate() override;
};

/// The current camera's view; without one, that of a new camera at the origin.
View CurrentView();

}  // namespace engine
