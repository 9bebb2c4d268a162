#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "game/stagecraft/stagecraft.h"

namespace stagecraft {

/// Sets the colour of every sprite at and below an object.
void SetColor(Object& object, Color color);

/// Sets the sorting order of an object's sprites, and of the characters'.
struct en_orderLayer : Component {
  Link _object;
  int _enLayer = 0;
  bool _isPlayer = false, _isBoy = false, _isDog = false;
  FIELDS(_object, _enLayer, _isPlayer, _isBoy, _isDog)

  void OnActivate() override;
};

/// Moves an object's sprites to a sorting layer, and may move them to another when it is hidden.
struct en_sortingLayer : Component {
  Link _object;
  Layer _enLayer = Layer::Default;
  std::optional<Layer> _disLayer;
  Link _t;
  FIELDS(_object, _enLayer, _disLayer, _t)

  void OnActivate() override { MoveTo(_enLayer); }
  void OnDeactivate() override;

 private:
  void MoveTo(Layer layer) const;
};

/// Says how an object's sprites take to masks.
struct objectInMask : Component {
  Link _object;
  MaskInteraction _maskInteraction{};
  FIELDS(_object, _maskInteraction)

  void OnActivate() override;
};

}  // namespace stagecraft
