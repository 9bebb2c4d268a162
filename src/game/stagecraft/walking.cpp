#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"
#include "game/state/actor.h"

namespace stagecraft {
namespace {

/// Sends the character under control to where it is pressed.
struct walkCollider : Component, PointerListener {
  /// A pool of effects that mark the spot.
  Link _clickEffectFolder;
  FIELDS(_clickEffectFolder)

  void OnFirstFrame() override {
    if (GameManager::_instance()) _clickEffectFolder = Game()._clickEffectFolder;
    Self().SetDepth(-1);
  }

  void OnPointerDown(const PointerEvent& press) override {
    if (!Game()._playerCanMove()) return;
    Object& player = *Game()._player;
    player.Get<Body>().velocity = Vec2(0);
    player.Get<Agent>().max_speed = Game()._playerSpeed;
    WalkTo(player, press.world);
    if (Object* effect = FirstInactiveChild(*_clickEffectFolder)) {
      _clickEffectFolder->MoveTo(press.world);
      effect->Show();
    }
  }
};

/// Marks what a walking character stops at.
struct isWall : Component {};

/// Ends a character's walk at a wall.
struct playerCollision : Component, ContactListener {
  void OnCollisionStay(Collider& other) override {
    const Agent* agent = Self().TryGet<Agent>();
    if (other.Self().TryGet<isWall>() && Game()._playerCanMove() && agent && agent->IsEnabled()) Halt(Self());
  }
};

COMPONENTS(walkCollider, isWall, playerCollision)

}  // namespace
}  // namespace stagecraft
