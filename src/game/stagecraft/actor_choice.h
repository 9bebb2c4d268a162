#pragma once

#include "game/stagecraft/stagecraft.h"
#include "game/state/actor.h"

namespace stagecraft {

/// The boy if he is named, else the dog if he is, else the one under control.
inline Object& OneActor(bool boy, bool dog) {
  return *(boy ? Game()._boy : dog ? Game()._dog : Game()._player);
}

/// Calls `act(Object&)` on each character that is named.
template <class Act>
void ForEachActor(bool boy, bool dog, bool player, Act&& act) {
  if (boy) act(*Game()._boy);
  if (dog) act(*Game()._dog);
  if (player) act(*Game()._player);
}

/// Acts on one character, chosen anew each time it is shown: the boy unless it is told otherwise.
struct ActorComponent : Component {
  bool _isBoy = true;
  bool _isDog = false;
  Link _player;
  FIELDS(_isBoy, _isDog, _player)

 protected:
  Object& ChooseActor() { return *(_player = OneActor(_isBoy, _isDog)); }
};

}  // namespace stagecraft
