// The Lighthouse's keeper's den: Milo plays the keeper's maze on the old television, shoots the boot that
// comes down the long corridor and the rock in his way, slips past the guard and opens the chest, whose score
// card is the password upstairs.

#include "walkthrough/lighthouse.h"

#include <cmath>

#include "game/state/game_manager.h"
#include "support/player/sight.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

const std::string kKeys = "scene/game/camera/touchKeys/keys/";

Vec2 DiverAt(Player& player) { return Vec2(player.Thing("scene/game/world/diver").LocalPosition()); }

int PearlsShown(Player& player) {
  return testing_support::ShownChildren(player.Thing("scene/game/camera/pearls"));
}

/// Whether the boot lies knocked over on its side.
bool IsDown(Player& player, const std::string& boot) {
  bool down = false;
  player.Thing("scene/game/world/boots/" + boot).Walk([&](Object& part) {
    down |= part.Name() == "look" && part.IsActive() && PictureOf(part) == "88_game#bootDown" &&
            std::abs(std::remainder(part.LocalAngle(), 360.f)) > 45;
  });
  return down;
}

void Shoot(Player& player) {
  player.TapControl(kKeys + "ok");
  player.Wait(0.75f);
}

void PlayTheMaze(Player& player) {
  player.ArriveIn("88");
  player.Snap("keeper's den");
  player.Use("television");
  player.WaitFor(
      "the maze's start", [&] { return player.Sees("scene/game/camera/start"); }, 5);
  player.Wait(1.2f);
  player.TapControl(kKeys + "ok");
  player.Wait(2.3f);
  ASSERT_FALSE(player.Sees("scene/game/camera/start")) << "the maze has begun";
  player.Snap("maze");

  // Up out of the entrance, then right to the long corridor, where the first boot comes down to meet him.
  ASSERT_TRUE(player.HoldControlUntil(
      kKeys + "up", [&] { return DiverAt(player).y > -0.3f; }, 8));
  ASSERT_TRUE(player.HoldControlUntil(
      kKeys + "right", [&] { return DiverAt(player).x > 4.4f; }, 8));
  player.Wait(0.5f);
  player.TapControl(kKeys + "up");
  player.Wait(0.1f);
  while (!IsDown(player, "column") && PearlsShown(player) > 3) Shoot(player);
  ASSERT_TRUE(IsDown(player, "column")) << "three pearls stop a boot";

  // Up the corridor and round to the rock, which takes four pearls.
  ASSERT_TRUE(player.HoldControlUntil(
      kKeys + "up", [&] { return DiverAt(player).y > 7; }, 8));
  player.HoldControlUntil(
      kKeys + "left", [&] { return DiverAt(player).x < -0.35f; }, 3);
  player.HoldControlUntil(
      kKeys + "down", [&] { return DiverAt(player).y < 4.3f; }, 3);
  player.HoldControlUntil(
      kKeys + "left", [&] { return DiverAt(player).x < -0.35f; }, 1);
  player.Snap("maze rock");
  for (int shot = 0; shot < 4; ++shot) Shoot(player);

  // Past the rock while the guard is at the far end of his beat, and on to the chest.
  const Object& guard = player.Thing("scene/game/world/boots/guard");
  player.WaitFor(
      "the guard to turn at the far end", [&] { return guard.Child("boot").LocalPosition().y > 6.5f; }, 15);
  player.HoldControlUntil(
      kKeys + "left", [&] { return !player.Sees("scene/game/world/chest"); }, 5);
  ReadTheScoreCard(player);
  player.WaitFor(
      "the score card", [] { return state::Game()._save_items[118] == state::kInBag; }, 8);
  player.WaitUntilFree();
  player.Use("to89");
  player.ArriveIn("89");
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(88, lighthouse) { walkthrough::PlayTheMaze(player); }
