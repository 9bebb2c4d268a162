#pragma once

#include <array>

#include "engine/graphics/batch.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// What a Drawable draws with. Points and boxes are in its object's own space; colour, material, opacity,
/// masks and clipping are already taken care of.
class Painter {
 public:
  /// Where and how one drawable appears.
  struct Setting {
    Transform to_screen;
    Transform world_to_screen;
    /// Its clip and masks.
    DrawState state;
    Color color = kWhite;
    float opacity = 1;
    Material material;
  };

  Painter(Batch& batch, const Setting& setting) : batch_(batch), setting_(setting) {}

  /// Screen pixels to the local unit.
  float PixelScale() const;
  /// The part of the local space that can be seen at most.
  Box VisibleBox() const;

  /// Takes the place of the drawable's `color` from here on.
  void SetColor(Color color) { setting_.color = color; }
  /// From here on, points are multiplied by this.
  void Scale(Vec2 factors);
  /// From here on, points are world positions.
  void UseWorldSpace() { setting_.to_screen = setting_.world_to_screen; }

  void Fill(Box box);
  /// A quadrilateral, each of whose corners has an opacity of its own.
  void Fill(const std::array<Vec2, 4>& corners, const std::array<float, 4>& opacities);
  void Draw(const Texture& texture, Box box);
  /// The same, but moved onto whole screen pixels, so that a texture painted at PixelScale stays sharp.
  void DrawSharp(const Texture& texture, Box box);
  /// Stretches a sprite's ink over a box. The borders of a nine-slice take `design_pixel` to their pixel.
  void Draw(const Sprite& sprite, Box box, float design_pixel);

 private:
  bool IsUpright() const;
  bool IsInSight(Box box) const;
  /// A colour as it reaches the screen: tinted, faded and premultiplied.
  Color Ink(Vec3 color) const;
  Color VertexColor() const { return Ink(Vec3(1 - setting_.material.wash.a)); }
  DrawState StateFor(const Texture& texture, Vec2 extent) const;
  void DrawSliced(const Sprite& sprite, Box box, float design_pixel);
  /// `part` is in shares of the texture, from its bottom left.
  void Emit(const DrawState& state, Box box, Box part);

  Batch& batch_;
  Setting setting_;
};

}  // namespace engine
