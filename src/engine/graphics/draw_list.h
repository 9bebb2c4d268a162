#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_mask.h"

namespace engine {

/// Finds all that is shown, sorts it back to front, and has it paint itself.
class DrawList {
 public:
  void Paint(const View& view, Batch& batch);

 private:
  /// What holds at one object of the tree.
  struct Place {
    Transform to_world;
    DrawContext context;
    /// In screen pixels.
    Box clip;
    /// The z that it is sorted by.
    float depth = 0;
  };

  struct Item {
    Drawable* drawable = nullptr;
    Place place;
    /// Which of `mask_sets_` it obeys, if any.
    int mask_set = -1;
  };

  struct Mask {
    const SpriteMask* mask = nullptr;
    Place place;
  };

  void Visit(Object& object, Place place);
  void Enter(const Object& object, Place& place) const;
  void Collect(const Object& object, const Place& place);
  void Sort();
  Painter::Setting SettingAt(const Place& place) const;
  void PaintItem(const Item& item, Batch& batch);

  View view_;
  std::vector<Item> items_;
  std::vector<const Item*> sorted_;
  std::vector<std::vector<Mask>> mask_sets_;
  /// During the walk: the masks found so far, and the items that have yet to meet any.
  std::vector<Mask> masks_;
  std::vector<size_t> seeking_;
  /// The set that is in the stencil buffer, and the value that it was written with.
  int stencilled_set_ = -1;
  int stencil_ = 0;
};

}  // namespace engine
