#include <algorithm>

#include "engine/navigation/agent.h"
#include "engine/navigation/walk_area.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"
#include "game/state/actor.h"
#include "game/state/standing_room.h"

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

  /// Where a press sends him: a press on someone's picture, beside them on the side pressed, rather than
  /// into them, hidden behind them or drawn over them.
  static Vec2 Goal(Object& player, Vec2 pressed) {
    Object& other = Game().IsBoyPlaying() ? *Game()._dog : *Game()._boy;
    const std::vector<Object*> figures = state::Figures(&player);
    const auto on = std::ranges::find_if(figures, [&](Object* figure) {
      const std::optional<Box> box = figure != &other ? state::FigureBox(*figure) : std::nullopt;
      return box && box->Contains(pressed);
    });
    if (on == figures.end()) return pressed;
    const std::vector<Vec2> way = CurrentWalkMap().FindWay(player.Position(), pressed);
    const Vec2 end = way.empty() ? pressed : way.back();
    return state::ClearOfFigures(player, end, pressed.x < (*on)->Position().x, &other);
  }

  void OnPointerDown(const PointerEvent& press) override {
    if (!Game()._playerCanMove()) return;
    Object& player = *Game()._player;
    player.Get<Body>().velocity = Vec2(0);
    player.Get<Agent>().max_speed = Game()._playerSpeed;
    WalkTo(player, Goal(player, press.world));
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
