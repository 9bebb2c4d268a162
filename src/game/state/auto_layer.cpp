/*
 * Derives a drawing order from an object's height, once on activation and then every _updateTime
 * seconds if that is above 0.
 */
#include "game/state/auto_layer.h"

#include "engine/graphics/sprite_renderer.h"

namespace state {

void SetOrder(Object& object, int order) {
  object.ForEach<SpriteRenderer>([order](SpriteRenderer& sprite) { sprite.order = order; });
}

void autoLayer::OnActivate() {
  SortBy(Self());
  if (_updateTime > 0) Start(&autoLayer::_IE);
}

void autoLayer::SortBy(const Object& reference) {
  // At y = 1.5 the order is 1000 - 300 = 700; at y = -1.5 it is 1300, hence in front.
  _layer = 1000 - static_cast<int>(200 * reference.Position().y);
  SetOrder(_object.Or(Self()), _layer);
}

Routine autoLayer::_IE() {
  while (true) {
    // The loop runs on while _canLayer is off, so sorting resumes once it is set again.
    if (_canLayer) SortBy(_object.Or(Self()));
    co_await Seconds(_updateTime);
  }
}

COMPONENTS(autoLayer)

}  // namespace state
