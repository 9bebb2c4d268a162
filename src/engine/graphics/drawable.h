#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/graphics/box.h"
#include "engine/graphics/material.h"

namespace engine {

class Painter;

/// The sorting layers, back to front. `kInherited` is that of whatever lies above in the tree.
enum class Layer { kInherited, kBack, Default, kActor, kFront, kCloseUp, kHints, UI, kOverlay };

enum class MaskInteraction { kNone, kVisibleInside, kVisibleOutside };

/// Anything that is drawn. Back to front: by layer, by order, farther z first, then in the order of the tree.
struct Drawable : Component {
  Color color = kWhite;
  Layer layer = Layer::kInherited;
  /// While the layer is inherited, an order of 0 is inherited with it.
  int order = 0;
  MaskInteraction mask = MaskInteraction::kNone;
  Material material;
  bool visible = true;
  FIELDS(color, layer, order, mask, material, visible)

  /// Must not change the tree.
  virtual void Draw(Painter& painter) const = 0;
  /// What it covers in its object's own space, if it can tell.
  virtual std::optional<Box> Bounds() const { return std::nullopt; }
};

/// What an object hands down to all that is drawn at and below it.
struct DrawContext {
  Layer layer = Layer::Default;
  int order = 0;
  /// Everything takes the layer and order above, whatever its own, and is stacked in the order of the tree.
  /// It may also reach into the dark border around the picture.
  bool flat = false;
  /// Drawn after the world, with world positions for screen pixels from the bottom left.
  bool overlay = false;
  float opacity = 1;
  /// Cuts off what lies outside this box of the object's own space. Clips within clips both hold.
  std::optional<Box> clip;

  /// Takes on as much of a layer and an order as they do not leave to be inherited.
  void Sort(Layer own_layer, int own_order) {
    if (own_layer != Layer::kInherited) layer = own_layer;
    if (own_layer != Layer::kInherited || own_order != 0) order = own_order;
  }
};

/// A mix-in for components that bear on how their object's whole subtree is drawn.
struct DrawGroup {
  virtual void Apply(DrawContext& context) const = 0;

 protected:
  ~DrawGroup() = default;
};

/// A mix-in for components at and below whose object the local unit is the design pixel.
struct PixelSpace {
 protected:
  ~PixelSpace() = default;
};

/// The length of a design pixel in an object's own space: 1 in a PixelSpace, and 0.01 in the world.
float DesignPixel(const Object& object);

}  // namespace engine
