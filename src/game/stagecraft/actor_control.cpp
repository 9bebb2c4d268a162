/*
 * Small scene components that act when their object is activated, deactivated or, for one of them,
 * on each frame. They reach the characters through the shared GameManager or through the helpers
 * of actor_choice.h, and leave lasting results in the manager: the speed, the party flag and the
 * flag that makes the dog stay. The doors read those flags later, so a change here also decides
 * who comes along to the next scene.
 */
#include "game/stagecraft/actor_choice.h"

namespace stagecraft {
namespace {

/// Begins or ends a scripted action.
struct playerInAction : Component {
  bool _enInAction = false, _enOutAction = false, _disOutAction = false;
  FIELDS(_enInAction, _enOutAction, _disOutAction)

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    if (_enInAction) Game().HoldCharacters(true);
    // With both flags set, the releasing call comes second.
    if (_enOutAction) Game().HoldCharacters(false);
  }
  void OnDeactivate() override {
    if (_disOutAction && GameManager::_instance()) Game().HoldCharacters(false);
  }
};

/// Takes one character out of the reach of triggers and walls, or brings him back.
struct playerCollider : ActorComponent {
  bool _enHideCollider = false, _enShowCollider = false, _disShowCollider = false;
  MORE_FIELDS(ActorComponent, _enHideCollider, _enShowCollider, _disShowCollider)

  void OnActivate() override {
    Object& actor = ChooseActor();
    // Showing wins if both flags are set. The actor is chosen even when neither is, because
    // OnDeactivate works on _player.
    if (_enHideCollider || _enShowCollider) Park(actor, !_enShowCollider);
  }
  void OnDeactivate() override {
    if (_disShowCollider) Park(*_player, false);
  }
};

/// Sets the walking speed, late enough to come after an arrival's.
struct playerSpeed : Component {
  float _speed = 0;
  FIELDS(_speed)

  void OnActivate() override { After(0.1f, &playerSpeed::_v_speed); }

  void _v_speed() {
    // The manager is looked up when the delay has run out, not when it starts.
    if (GameManager::_instance()) Game()._playerSpeed = _speed;
  }
};

/// Keeps characters standing.
struct playerSpeed0 : Component {
  bool _isPlayer = true, _isBoy = false, _isDog = false;
  FIELDS(_isPlayer, _isBoy, _isDog)

  void OnFrame() override { ForEachActor(_isBoy, _isDog, _isPlayer, Halt); }
};

struct chooseBoy : Component {
  void OnActivate() override { Game()._chooseBoy(); }
};

struct chooseDog : Component {
  void OnActivate() override { Game()._chooseDog(); }
};

/// Takes the dog into the party, at its own position, or out of it.
struct dogShow : Component {
  bool _enShow = true, _enHide = false, _disShow = false, _disHide = false;
  FIELDS(_enShow, _enHide, _disShow, _disHide)

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    if (_enShow) {
      Game()._dog->SetPosition(Self().Position());
      // An arrival places the dog in a scene only if this name matches and the dog is in the
      // party.
      Game()._dogNowScene = SceneName();
      SetInParty(true);
    }
    // Comes after the showing branch, so with both flags set the dog ends up out of the party.
    if (_enHide) SetInParty(false);
  }

  void OnDeactivate() override {
    if (!GameManager::_instance()) return;
    if (_disShow) SetInParty(true);
    if (_disHide) SetInParty(false);
  }

  // Callers must have checked that the manager exists. Joining does not move the dog, so a caller
  // that wants it somewhere places it first, as OnActivate does.
  static void SetInParty(bool in_party) {
    Game()._save_game[flag::kDogInParty] = in_party ? 1 : 0;
    if (!in_party) Game()._dog->SetPosition({0, 20, 0});
    Game()._refreshHeadChoose();
  }
};

/// Tells the dog to follow or to stay.
struct dogFollow : Component {
  bool _enFollow = false, _enNoFollow = false, _disFollow = false;
  FIELDS(_enFollow, _enNoFollow, _disFollow)

  void OnActivate() override {
    // Staying wins: both flags store 1, _enFollow alone stores 0, and with neither the cell keeps
    // its value.
    if (GameManager::_instance() && (_enFollow || _enNoFollow))
      Game()._save_game[flag::kDogStays] = _enNoFollow ? 1 : 0;
  }
  void OnDeactivate() override {
    if (GameManager::_instance() && _disFollow) Game()._save_game[flag::kDogStays] = 0;
  }
};

// Markers, with no behaviour.
struct dogGetItems : Component {};
struct PlayerColliderHide : Component {};
struct PlayerColliderShow : Component {};
struct whenCantMoveShowBoyCollider : Component {};
struct playerMaskClose : Component {
  bool _enClose = false, _disShow = false;
  FIELDS(_enClose, _disShow)
};

COMPONENTS(playerInAction, playerCollider, playerSpeed, playerSpeed0, chooseBoy, chooseDog, dogShow,
           dogFollow, dogGetItems, PlayerColliderHide, PlayerColliderShow, whenCantMoveShowBoyCollider,
           playerMaskClose)

}  // namespace
}  // namespace stagecraft
