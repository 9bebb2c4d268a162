/*
 * Writes colour, order, layer and mask settings into the sprites of an object when a component is
 * activated. These are single writes, so a sprite added later keeps its own values until the next
 * activation. The placeholder and the line set themselves up on their first frame instead, and the
 * line goes on to refresh its points every frame.
 */
#include "game/stagecraft/prop_looks.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "game/state/auto_layer.h"

namespace stagecraft {

void SetColor(Object& object, Color color) {
  object.ForEach<SpriteRenderer>([color](SpriteRenderer& sprite) { sprite.color = color; });
}

void en_orderLayer::OnActivate() {
  if (_object) SetOrder(*_object, _enLayer);
  if (_isPlayer) SetOrder(*Game()._player, _enLayer);
  if (_isBoy) SetOrder(*Game()._boy, _enLayer);
  if (_isDog) SetOrder(*Game()._dog, _enLayer);
}

void en_sortingLayer::OnDeactivate() {
  // Without a second layer the sprites stay on the one that activation gave them.
  if (_disLayer) MoveTo(*_disLayer);
}

void en_sortingLayer::MoveTo(Layer layer) const {
  _object.Or(Self()).ForEach<SpriteRenderer>([layer](SpriteRenderer& sprite) { sprite.layer = layer; });
}

void objectInMask::OnActivate() {
  _object.Or(Self()).ForEach<SpriteRenderer>(
      [this](SpriteRenderer& sprite) { sprite.mask = _maskInteraction; });
}

namespace {

struct en_color : Component {
  Link _object;
  Color _color{0};
  FIELDS(_object, _color)

  void OnActivate() override { SetColor(_object.Or(Self()), _color); }
};

/// Turns a prop's drawing into a mask.
struct objectIsMask : Component {
  Link _object;
  bool _enInMask = false, _enOutMask = false;
  FIELDS(_object, _enInMask, _enOutMask)

  void OnActivate() override {
    if (!_enInMask) return;
    _object.Or(Self()).ForEach<SpriteRenderer>([](SpriteRenderer& drawn) {
      // A sprite that already has a mask keeps it, so activating again does not stack a second
      // one.
      if (drawn.Self().TryGet<SpriteMask>()) return;
      drawn.Self().Add<SpriteMask>([&](SpriteMask& mask) { mask.sprite = drawn.sprite; });
    });
  }
};

/// Gives an object's sprites the sorting order of another sprite.
struct orderLayerWithObject : Component {
  Link _object;
  Ref<SpriteRenderer> _layerObject;
  FIELDS(_object, _layerObject)

  void OnActivate() override {
    // The order is read once here, so a later change to the other sprite is not followed until the
    // next activation.
    if (_object) SetOrder(*_object, _layerObject->order);
  }
};

/// A placeholder whose picture is only for whoever lays the scene out.
struct en_hidePic : Component {
  void OnFirstFrame() override {
    // Only the drawing is switched off; the object stays active, and its position can still be
    // used.
    if (auto* sprite = Self().TryGet<SpriteRenderer>()) sprite->visible = false;
    Self().SetDepth(10);
  }
};

/// Draws its object's line through the positions of the children.
struct lineRender : Component {
  Material _Material;
  Ref<LineRenderer> lineRenderer;
  FIELDS(_Material, lineRenderer)

  void OnFirstFrame() override {
    lineRenderer = Self().Get<LineRenderer>();
    lineRenderer->material = _Material;
  }

  void OnFrame() override {
    // Emptied first, or the points would pile up from frame to frame. The rebuild also picks up
    // children that were moved, added or removed.
    lineRenderer->points.clear();
    for (const Object& child : Self().Children()) lineRenderer->points.emplace_back(child.Position());
  }
};

COMPONENTS(en_orderLayer, en_sortingLayer, objectInMask, en_color, objectIsMask, orderLayerWithObject,
           en_hidePic, lineRender)

}  // namespace
}  // namespace stagecraft
