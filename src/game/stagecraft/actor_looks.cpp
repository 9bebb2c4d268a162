/*
 * Components that change how the characters are drawn: sorting order, sorting layer, mask
 * interaction and automatic depth sorting. Each writes its setting once on activation, and one
 * also on deactivation; nothing here restores the earlier value. The depth sorting switches share
 * one helper, which sets a flag on each chosen character's autoLayer.
 */
#include "game/stagecraft/actor_choice.h"
#include "game/state/auto_layer.h"

namespace stagecraft {
namespace {

struct playerOrderLayer : Component {
  int _enLayer = 0;
  bool _isPlayer = false, _isBoy = false, _isDog = false;
  FIELDS(_enLayer, _isPlayer, _isBoy, _isDog)

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    // The arguments run boy, dog, player, which differs from the order in which the fields are
    // declared.
    ForEachActor(_isBoy, _isDog, _isPlayer, [this](Object& actor) {
      ForEachFigureSprite(actor, [this](SpriteRenderer& sprite) { sprite.order = _enLayer; });
    });
  }
};

/// Gives characters the sorting order of a sprite.
struct playerOrderLayerWithObject : Component {
  Ref<SpriteRenderer> _layerObject;
  bool _isBoy = false, _isDog = false;
  float _updateTime = 0;
  int _layer = 0;
  FIELDS(_layerObject, _isBoy, _isDog, _updateTime, _layer)

  void OnActivate() override {
    // Whatever _layer held before is overwritten. The order is read once, so later changes to the
    // sprite are not followed.
    _layer = _layerObject->order;
    ForEachActor(_isBoy, _isDog, false, [this](Object& actor) { SetOrder(actor, _layer); });
  }
};

struct playerSortingLayer : Component {
  Layer _layer = Layer::Default;
  bool _isBoy = false, _isDog = false;
  Link _t;
  FIELDS(_layer, _isBoy, _isDog, _t)

  void OnActivate() override {
    // With neither flag set, the choice falls on the player; with _isBoy alone, on the boy only.
    ForEachActor(_isBoy, _isDog, !_isBoy && !_isDog, [this](Object& actor) {
      ForEachFigureSprite(actor, [this](SpriteRenderer& sprite) { sprite.layer = _layer; });
    });
  }
};

struct playerInMask : Component {
  MaskInteraction _maskInteraction{};
  bool _isBoy = false, _isDog = false;
  FIELDS(_maskInteraction, _isBoy, _isDog)

  void OnActivate() override {
    ForEachFigureSprite(OneActor(_isBoy, _isDog),
                        [this](SpriteRenderer& sprite) { sprite.mask = _maskInteraction; });
  }
};

// Does nothing without a manager, so the components that call it need no check of their own.
void SwitchDepthSorting(bool boy, bool dog, bool on) {
  if (!GameManager::_instance()) return;
  ForEachActor(boy, dog, false, [on](Object& actor) { actor.Get<autoLayer>()._canLayer = on; });
}

/// Switches one character's depth sorting; off wins.
template <bool kBoy>
struct DepthSortSwitch : Component {
  bool _enCan = false, _enCant = false;
  FIELDS(_enCan, _enCant)

  void OnActivate() override {
    // With both flags set, !_enCant is false and sorting goes off; with neither, it stays as it
    // was. kBoy picks the boy when true and the dog when false.
    if (_enCan || _enCant) SwitchDepthSorting(kBoy, !kBoy, !_enCant);
  }
};

struct boyAutoLayer : DepthSortSwitch<true> {};
struct dogAutoLayer : DepthSortSwitch<false> {};

/// Switches both characters' depth sorting; on wins.
struct playerCanAutoLayer : Component {
  bool _enCanLayer = false, _enCantLayer = false, _disCanLayer = false;
  FIELDS(_enCanLayer, _enCantLayer, _disCanLayer)

  void OnActivate() override {
    // The value passed is _enCanLayer, so both flags together switch sorting on, unlike in
    // DepthSortSwitch.
    if (_enCanLayer || _enCantLayer) SwitchDepthSorting(true, true, _enCanLayer);
  }
  void OnDeactivate() override {
    if (_disCanLayer) SwitchDepthSorting(true, true, true);
  }
};

COMPONENTS(playerOrderLayer, playerOrderLayerWithObject, playerSortingLayer, playerInMask, boyAutoLayer,
           dogAutoLayer, playerCanAutoLayer)

}  // namespace
}  // namespace stagecraft
