/*
 * Finds the box that an explicit size, a Frame or the sprite itself gives in the object's own
 * space, and draws a picture or a plain box there. Drawing, bounds and masks share that rule, so
 * they agree on the extent. A flip is a scale about the object's origin.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_mask.h"

namespace engine {
namespace {

/// Where a sprite's ink goes in an object's own space.
std::optional<Box> BoxFor(const Object& object, const Sprite& sprite, const std::optional<Vec2>& size) {
  // Keeps the pivot's share of the ink: bounds from -10 to 30 put it at 10 / 40 = 0.25 of any
  // size.
  if (size) return Box::Around(*size, sprite ? -sprite->bounds.min / sprite.Extent() : Vec2(0.5f));
  // A Frame without extent is passed over.
  if (const auto* frame = object.TryGet<Frame>(); frame && frame->FrameBox().Extent() != Vec2(0)) {
    return frame->FrameBox();
  }
  if (!sprite) return std::nullopt;
  const float pixel = DesignPixel(object);
  return Box{sprite->bounds.min * pixel, sprite->bounds.max * pixel};
}

Vec2 Mirroring(const SpriteRenderer& drawn) { return {drawn.flip_x ? -1 : 1, drawn.flip_y ? -1 : 1}; }

}  // namespace

float DesignPixel(const Object& object) { return object.TryGetAbove<PixelSpace>() ? 1 : 1 / kPixelsPerUnit; }

void SpriteRenderer::Draw(Painter& painter) const {
  const std::optional<Box> box = BoxFor(Self(), sprite, size);
  if (!box) return;
  painter.Scale(Mirroring(*this));
  if (sprite) return painter.Draw(sprite, *box, DesignPixel(Self()));
  if (size) painter.Fill(*box);
}

std::optional<Box> SpriteRenderer::Bounds() const {
  const std::optional<Box> box = BoxFor(Self(), sprite, size);
  if (!box) return std::nullopt;
  // Mirrored like the drawing: ink from -10 to 30 spans -30 to 10 when flipped.
  return box->Through(Transform::Of(Vec3(0), 0, {Mirroring(*this), 1}));
}

void SpriteMask::Draw(Painter& painter) const {
  const std::optional<Box> box = BoxFor(Self(), sprite, size);
  if (!box) return;
  // A mask that is made of its object's picture faces the same way.
  const auto* drawn = Self().TryGet<SpriteRenderer>();
  if (drawn && drawn->sprite == sprite) painter.Scale(Mirroring(*drawn));
  sprite ? painter.Draw(sprite, *box, DesignPixel(Self())) : painter.Fill(*box);
}

COMPONENTS(SpriteRenderer, SpriteMask)

}  // namespace engine
