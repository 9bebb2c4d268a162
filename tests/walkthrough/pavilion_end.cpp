// The end of the Pavilion: the cat game in the games cabinet, whose chute lets out the green glass; the
// sea-glass door, which Milo opens with five glasses once Tuppence has paddled for the blue one; and the
// loading deck, where Tuppence tugs the derrick's rope and Milo pushes the cart under the dock.

#include <algorithm>
#include <array>

#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

using state::Game;

void PutIn(Player& player, std::initializer_list<int> glasses) {
  for (const int item : glasses) {
    player.Give("sockets", item);
    player.WaitFor("the glass in its socket", [&] { return Game()._save_items[item] == state::kUsed; });
    player.WaitUntilFree();
  }
}

/// Runs the cat over the roofs, jumping where the course asks for it: before each gap, the trap, the step and
/// the spikes, and over the shells that roll at him at the end. True once he is home.
bool RunTheRoofs(Player& player, float seconds) {
  static constexpr std::array kTakeOffs{-3.4f, 1.55f,  4.45f,  6.75f, 9.05f,
                                        11.9f, 14.95f, 17.15f, 20.1f, 22.2f};
  const std::string keys = "scene/game/camera/controls/touch/";
  const Object& cat = player.Thing("scene/game/s56_cat");
  const Object& shells = player.Thing("scene/game/course/shells");
  player.HoldControl(keys + "right", true);
  float last_x = -100;
  bool jumping = false;
  bool home = false;
  player.WaitFor(
      "the cat to get home or the time to run out",
      [&] {
        const float x = cat.Position().x;
        if (x < last_x - 1) last_x = -100;  // he fell, and starts over
        bool now = std::ranges::any_of(kTakeOffs, [&](float at) { return last_x < at && x >= at; });
        for (const Object& shell : shells.Children()) {
          const float ahead = shell.Position().x - x;
          if (shell.IsActive() && ahead > 0.25f && ahead < 1.3f && x > 23) now = true;
        }
        if (now != jumping) player.HoldControl(keys + "jump", jumping = now);
        last_x = x;
        home = player.Sees("scene/game/camera/screen/won");
        return home || cat.Position().x < -100;
      },
      seconds + 1);
  player.HoldControl(keys + "right", false);
  if (jumping) player.HoldControl(keys + "jump", false);
  return home;
}

void PlayTheCatGame(Player& player) {
  player.ArriveIn("56");
  player.Snap("games cabinet");
  player.Use("play");
  const std::string controls = "scene/game/camera/controls/";
  player.WaitFor(
      "the cat game's controls",
      [&] {
        return player.Sees(controls + "keys") || player.Sees(controls + "touch") ||
               player.Sees(controls + "pad");
      },
      7);
  player.Wait(1.2f);
  player.Snap("the cat game");
  int tries = 0;
  while (tries < 4 && !RunTheRoofs(player, 40)) ++tries;
  ASSERT_LT(tries, 4) << "the cat never got home";
  player.WaitFor(
      "the cabinet to close", [&] { return !player.Sees("scene/game"); }, 8);
  player.WaitFor(
      "the glass to come out of the chute", [] { return Cell(174) == 1; }, 3);
  player.WaitUntilFree();
  player.Fetch("glass", 94);
  EXPECT_TRUE(Game().IsBoyPlaying()) << "the boy takes over with what the dog brought";
  player.Use("to57");
}

void OpenTheDoor(Player& player) {
  player.ArriveIn("57");
  player.Snap("grotto");
  player.Use("to60");
  player.WaitUntilFree();
  EXPECT_EQ(state::SceneName(), "57") << "the door is shut";
  player.Fetch("blueGlass", 95);
  EXPECT_TRUE(Game().IsBoyPlaying()) << "the boy takes over with what the dog brought";

  // Red to violet, as they came: out they tumble.
  PutIn(player, {92, 93, 94, 95, 96});
  player.WaitFor("the glass to tumble out", [] { return Game()._save_items[92] == state::kInBag; });
  player.WaitUntilFree();
  EXPECT_EQ(Cell(181), 0);

  player.Use("fanlight");
  player.WaitFor("the fanlight", [&] { return player.Sees("scene/fanlightLook"); });
  player.Snap("fanlight");
  player.Close("scene/fanlightLook");
  player.WaitUntilFree();
  // The sails: violet star, amber disc, blue drop, red triangle, green square.
  PutIn(player, {96, 93, 95, 92, 94});
  player.WaitFor("the door to open", [] { return Cell(178) == 1; });
  player.WaitUntilFree();
  player.Snap("door open");
  player.Use("to60");
  player.ArriveIn("60");
}

/// Takes hold of the cart and moves it one way for a while, and lets go.
void MoveTheCart(Player& player, const std::string& way, float seconds) {
  player.Use("cart/push");
  player.WaitFor("a hold on the cart", [&] { return player.Sees("scene/pushing"); });
  player.Wait(0.5f);
  player.hands().Hold(player.Thing("scene/pushing/pads/" + way), seconds);
  player.Close("scene/pushing/pads");
  player.WaitUntilFree();
}

void LoadTheCart(Player& player) {
  player.Use("advice");
  player.WaitUntilFree();
  player.SwitchToDog();
  player.Use("rope");
  player.WaitUntilFree();
  EXPECT_EQ(Cell(193), 0) << "Tuppence will not pull with the cart elsewhere";
  player.SwitchToBoy();

  MoveTheCart(player, "left", 6);
  EXPECT_LT(Cell(191), -25) << "under the crate";
  player.SwitchToDog();
  player.Use("rope");
  player.WaitFor("the crate on the cart", [] { return Cell(193) == 1; });
  player.WaitUntilFree();
  player.SwitchToBoy();
  player.Snap("loaded");

  MoveTheCart(player, "right", 8);
  player.WaitFor("the steps under the dock", [] { return Cell(194) == 1; });
  player.WaitUntilFree();
  player.Snap("steps");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("scene/cart/push/hint")) << "the steps stay where they are";
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(56, pavilionEnd) {
  walkthrough::PlayTheCatGame(player);
  walkthrough::OpenTheDoor(player);
  walkthrough::LoadTheCart(player);
}
