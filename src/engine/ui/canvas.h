#pragma once

#include "engine/graphics/box.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"

namespace engine {

/// The top of an interface. Below it local positions are design pixels from the middle of the screen, y up,
/// and everything is drawn in the order of the tree. It places and scales its own object.
struct Canvas : Component, Frame, PixelSpace, DrawGroup {
  /// The camera that it hangs in front of, at z = 90; the current one when this is empty.
  Ref<Camera> camera;
  /// Drawn over everything instead. A world position below it is a screen pixel, from the bottom left.
  bool overlay = false;
  /// Among canvases, the higher is in front.
  int order = 0;
  /// The screen size that it was designed for.
  Vec2 reference{1920, 1080};
  /// With a match it covers the whole screen, and keeps the reference's width (0), its height (1) or a blend.
  /// Without one it keeps the reference's shape, as large as fits.
  std::optional<float> match;
  FIELDS(camera, overlay, order, reference, match)

  /// The active ones, back to front.
  static std::vector<Canvas*> All();

  /// Screen pixels to the design pixel.
  float PixelScale() const;
  Box FrameBox() const override;
  /// Brings its placement, and that of the anchored objects below, up to date. Happens in every frame.
  void Arrange();

  void Apply(DrawContext& context) const override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Check() const override;
};

/// Fades all that lies at and below its object.
struct CanvasGroup : Component, DrawGroup {
  float alpha = 1;
  /// When false, the pointer passes through all of it.
  bool pressable = true;
  FIELDS(alpha, pressable)

  void Apply(DrawContext& context) const override { context.opacity *= alpha; }
};

}  // namespace engine
