/*
 * Shows up to two linked objects when the controlled character enters a trigger area while able to
 * move. An accepted contact passes the close-up test first and the conditions second. A routine
 * started on activation watches the same game state and parks the area while entry is refused, so
 * that its return raises a new contact.
 */
#include "game/stagecraft/player_trigger.h"

#include "game/state/actor.h"

namespace stagecraft {

void colliderForPlayer::OnActivate() {
  Self().SetDepth(10);
  Park(Self(), false);
  Start(&colliderForPlayer::_IE);
}

bool colliderForPlayer::IsFor(Object& actor) const {
  const GameManager* game = GameManager::_instance();
  return game && ((_isBoy && game->_boy.get() == &actor) || (_isDog && game->_dog.get() == &actor));
}

void colliderForPlayer::OnTriggerEnter(Collider& other) {
  Object& actor = other.Self();
  if (IsFor(actor) && actor.Tag() == kPlayerTag && Game()._player.get() == &actor &&
      Game()._playerCanMove()) {
    _TriggerEnter();
  }
}

void colliderForPlayer::OnTriggerExit(Collider& other) {
  // Leaving does not ask who is under control, so the objects also hide after a switch of
  // character.
  if (!_exitHide || !IsFor(other.Self())) return;
  HideIfSet(_object1);
  HideIfSet(_object2);
}

void colliderForPlayer::_TriggerEnter() {
  if (!IsBehindCloseUp()) _v_show();
}

void colliderForPlayer::_v_show() {
  if (!AllHold(_gm, Game(), kTriggerComparisons)) return;
  ShowIfSet(_object1);
  ShowIfSet(_object2);
}

// Parking the area and bringing it back makes a character who still stands in it enter anew.
Routine colliderForPlayer::_IE() {
  while (true) {
    co_await Seconds(0.2f);
    if (!GameManager::_instance()) continue;

    if (!Game()._playerCanMove()) {
      do {
        co_await Seconds(0.2f);
        // Parks at least once, even if movement came back during the wait, so that unparking below
        // still causes a new entry.
        Park(Self(), true);
      } while (!Game()._playerCanMove());
      co_await Seconds(0.1f);
      Park(Self(), false);
    }

    if (IsBehindCloseUp()) {
      Park(Self(), true);
      do {
        co_await Seconds(0.2f);
      } while (Game()._bigPicOpen);
      co_await Seconds(0.1f);
      Park(Self(), false);
    }
  }
}

COMPONENTS(colliderForPlayer)

}  // namespace stagecraft
