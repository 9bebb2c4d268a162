// The first half of the Pavilion, from the waxworks to the hall of mirrors: Milo and Tuppence gather the
// knight's sword and hang it as the portrait shows, wish truly at the fortune machine, swing the bridge shut
// and follow the ball under the Marvellos' cups, then let the torch's smoke find the real door.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

void Do(Player& player, std::string_view spot) {
  player.Use(spot);
  player.WaitUntilFree();
}

void GiveAndWait(Player& player, std::string_view spot, int item) {
  player.Give(spot, item);
  player.WaitUntilFree();
}

void MendTheSword(Player& player) {
  player.ArriveIn("44");
  player.Snap("waxworks");
  Do(player, "blade");
  Do(player, "guard");
  Do(player, "queen");
  EXPECT_EQ(Item(75), 0) << "the queen keeps hold of her sceptre for the boy";
  player.SwitchToDog();
  Do(player, "startle");
  player.SwitchToBoy();
  Do(player, "grip");
  // As the portrait shows it: blade on top, guard in the middle, grip below.
  player.Use("portrait");
  player.WaitFor("the portrait", [&] { return player.Sees("scene/portraitLook"); });
  player.Snap("the knight's portrait");
  player.Close("scene/portraitLook");
  player.WaitUntilFree();
  GiveAndWait(player, "hookTop", 73);
  GiveAndWait(player, "hookMiddle", 74);
  GiveAndWait(player, "hookBottom", 75);
  player.Wait(0.5f);
  player.WaitUntilFree();
  ASSERT_EQ(Item(92), state::kInBag) << "the red glass";
  player.Use("to50");
}

void WishTruly(Player& player) {
  player.ArriveIn("50");
  player.Use("machine");
  player.Press("scene/pointer/button/right");
  player.Press("scene/pointer/button/ok");
  player.WaitUntilFree();
  ASSERT_EQ(Item(93), state::kInBag) << "the amber glass";
  // The old boot in the corner is one of the dog's treasures.
  player.Fetch("boot", 117);
  player.Use("to51");
}

void SwingTheBridge(Player& player) {
  player.ArriveIn("51");
  player.Snap("swing bridge");
  player.Fetch("handle", 101);
  GiveAndWait(player, "winch", 101);
  player.Use("dial");
  player.Hold("scene/winchLook/right", 2.5f);
  player.WaitFor(
      "the bolt", [&] { return Cell(153) == 1; }, 3);
  player.WaitUntilFree();
  player.WalkTo({1.2f, -3.7f});
  player.Use("to54");
}

/// Watches the ball roll under a cup, and then each swap of the shuffle, which carries the cups at two places
/// across to each other before they all stand at their places again; returns the place that the ball ends
/// at, counted from 0 on the left.
int FollowTheBall(Player& player) {
  const Object& cups = player.Thing("scene/cupGame/shuffle");
  const Object& ball = player.Thing("scene/cupGame/ball/pic");
  std::array<float, 4> place_x{};
  for (int i = 0; i < 4; ++i)
    place_x[i] = player.Thing(fmt::format("scene/cupGame/places/{}", i + 1)).Position().x;
  const auto nearest_place = [&](float x) {
    int nearest = 0;
    for (int i = 1; i < 4; ++i)
      nearest = std::abs(place_x[i] - x) < std::abs(place_x[nearest] - x) ? i : nearest;
    return nearest;
  };

  player.WaitFor(
      "the cup game", [&] { return player.Sees("scene/cupGame/ball/pic"); }, 10);
  float ball_x = ball.Position().x;
  player.WaitFor(
      "the ball to go under a cup",
      [&] {
        if (!player.Sees("scene/cupGame/ball/pic")) return true;
        ball_x = ball.Position().x;
        return false;
      },
      10);
  int at = nearest_place(ball_x);

  // The two cups on the move, and how far the first of them has gone at most; a swap counts once they have
  // gone more than half way, and ends when others move, all rest, or the same two start over.
  std::array<int, 2> pair{-1, -1};
  float gone = 0;
  const auto end_swap = [&] {
    if (pair[0] >= 0 && gone > 0.5f * std::abs(place_x[pair[0]] - place_x[pair[1]])) {
      if (at == pair[0])
        at = pair[1];
      else if (at == pair[1])
        at = pair[0];
    }
    pair = {-1, -1};
    gone = 0;
  };
  player.WaitFor(
      "the shuffle to end",
      [&] {
        std::array<int, 2> moving{-1, -1};
        int count = 0;
        for (int i = 0; i < 4; ++i) {
          if (std::abs(cups.Child(fmt::format("cup{}", i + 1)).Position().x - place_x[i]) > 0.05f) {
            if (count < 2) moving[count] = i;
            ++count;
          }
        }
        const float now =
            moving[0] >= 0
                ? std::abs(cups.Child(fmt::format("cup{}", moving[0] + 1)).Position().x - place_x[moving[0]])
                : 0;
        if (count == 2 && moving == pair && now >= gone - 0.5f) {
          gone = std::max(gone, now);
        } else {
          end_swap();
          if (count == 2) pair = moving, gone = now;
        }
        if (!player.Sees("scene/cupGame/arrow")) return false;
        end_swap();
        return true;
      },
      30);
  return at;
}

/// Stands to the left of a mirror door with the torch alight, and says whether its smoke drifts into it.
bool SmokeDriftsInto(Player& player, int door) {
  constexpr std::array<float, 3> kDoorX{-0.6f, 2.6f, 5.8f};
  player.WalkTo({kDoorX[door - 1] - 1.5f, -3.7f});
  // Puffs that rose on the way here have gone by then.
  player.Wait(3.2f);
  const Object& smoke = player.Thing("scene/torchSmoke");
  for (int look = 0; look < 12; ++look) {
    std::array<Vec2, 8> before{};
    std::array<bool, 8> seen{};
    for (int i = 0; i < smoke.ChildCount(); ++i) {
      before[i] = smoke.Child(i).Position();
      seen[i] = smoke.Child(i).IsActive();
    }
    player.Wait(0.25f);
    for (int i = 0; i < smoke.ChildCount(); ++i) {
      // A puff that is let go again starts over at the torch, and only jumps there, mostly downwards; a
      // draught draws a puff sideways, faster than it rises.
      const Vec2 moved = Vec2(smoke.Child(i).Position()) - before[i];
      const bool drawn = moved.x > 0.15f && moved.x > std::abs(moved.y) && glm::length(moved) < 1;
      if (seen[i] && smoke.Child(i).IsActive() && drawn) return true;
    }
  }
  return false;
}

void FindTheRealDoor(Player& player) {
  player.ArriveIn("54");
  player.Snap("hall of mirrors");
  player.Use("cups");
  const int cup = FollowTheBall(player);
  player.Snap("the cups shuffled");
  player.Press(fmt::format("scene/cupGame/buttons/{}", cup + 1));
  player.WaitFor(
      "the cups to close", [&] { return !player.Sees("scene/cupGame"); }, 6);
  player.WaitUntilFree();
  ASSERT_EQ(Item(96), state::kInBag) << "the violet glass, won by following the ball";
  GiveAndWait(player, "bracket", 77);
  player.WaitFor("smoke from the torch", [&] { return player.Sees("scene/torchSmoke"); });
  int door = 1;
  while (door < 3 && !SmokeDriftsInto(player, door)) ++door;
  player.Snap("smoke drawn into the real door");
  Do(player, fmt::format("door{}", door));
  ASSERT_EQ(Cell(167), 1) << "door " << door << " is a mirror";
  player.Use(fmt::format("door{}", door));
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(44, pavilion) {
  player.Use("to44");
  walkthrough::MendTheSword(player);
  walkthrough::WishTruly(player);
  walkthrough::SwingTheBridge(player);
  walkthrough::FindTheRealDoor(player);
  player.ArriveIn("56");
}
