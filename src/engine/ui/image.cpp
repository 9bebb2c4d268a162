/*
 * Draws a sprite, or a plain box of colour without one, across the object's frame if it has one.
 */
#include "engine/ui/image.h"

#include "engine/graphics/painter.h"
#include "engine/ui/rect.h"

namespace engine {

void Image::UseSpriteSize() {
  auto* rect = Self().TryGet<Rect>();
  // `size` may differ from the extent, so only the difference is added: an extent of 100 and a
  // sprite of 140 add 40.
  if (rect && sprite) rect->size += sprite.Extent() - rect->Extent();
}

void Image::Draw(Painter& painter) const {
  if (sprite) {
    SpriteRenderer::Draw(painter);
  } else if (const std::optional<Box> box = Bounds()) {
    painter.Fill(*box);
  }
}

std::optional<Box> Image::Bounds() const {
  if (const auto* frame = Self().TryGet<Frame>()) return frame->FrameBox();
  return size && !sprite ? Box::Around(*size) : SpriteRenderer::Bounds();
}

COMPONENTS(Image)

}  // namespace engine
