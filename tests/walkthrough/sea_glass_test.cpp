// The sea-glass door and the loading deck, played by a mouse, a finger and a pad from the moment Milo comes
// into the grotto with four of the five glasses. Tuppence paddles for the fifth and tugs the derrick's rope;
// Milo works the door and the cart.

#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

using state::Game;

int Cell(int cell) { return Game()._save_scene[cell]; }

void ArriveInTheGrotto(Player& player) {
  player.Launch();
  player.NewGame();
  Game().StartNewGame("57");
  player.WaitFor("the way to the grotto", [] { return state::SceneName() == "load"; });
  Game()._save_game[state::flag::kDogInParty] = 1;
  Game()._boyNowScene = Game()._dogNowScene = "57";
  Game()._dogFollowToNextScene = true;
  // The red, the amber, the green and the violet, from the waxworks, the fortune machine, the cabinet and
  // the hall of mirrors.
  for (const int item : {92, 93, 94, 96}) Game()._save_items[item] = state::kInBag;
  player.ArriveIn("57");
}

/// As the dog, takes what lies at the spot and brings it to the boy.
void Fetch(Player& player, const std::string& spot, int item) {
  player.SwitchToDog();
  player.Use(spot + "/take");
  player.WaitFor("Tuppence to take it", [] { return Cell(95) > 0; });
  player.WaitUntilFree();
  Object& hand_over = player.Thing("player/other/dogGiveItem/tips");
  player.hands().WalkToward(Vec2(Game()._boy->Position()), [&] { return hand_over.IsActive(); });
  player.WaitFor(
      "the boy to be near", [&] { return hand_over.IsActive(); }, 10);
  player.Wait(0.4f);
  player.hands().UseHint(hand_over);
  player.WaitFor("it in the bag", [&] { return Game()._save_items[item] == state::kInBag; });
  player.WaitUntilFree();
  EXPECT_TRUE(Game().IsBoyPlaying()) << "the boy takes over with what the dog brought";
}

void PutIn(Player& player, std::initializer_list<int> glasses) {
  for (const int item : glasses) {
    player.Give("sockets", item);
    player.WaitFor("the glass in its socket", [&] { return Game()._save_items[item] == state::kUsed; });
    player.WaitUntilFree();
  }
}

void OpenTheDoor(Player& player) {
  player.Use("to60");
  player.WaitUntilFree();
  EXPECT_EQ(state::SceneName(), "57") << "the door is shut";
  Fetch(player, "blueGlass", 95);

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

void Play(std::unique_ptr<Hands> hands, std::uint32_t seed) {
  Player player(std::move(hands), seed);
  ArriveInTheGrotto(player);
  player.Snap("grotto");
  OpenTheDoor(player);
  LoadTheCart(player);
}

TEST(SeaGlass, Mouse) { Play(MakeMouse(), 51); }
TEST(SeaGlass, Touch) { Play(MakeTouch(), 52); }
TEST(SeaGlass, Pad) { Play(MakePad(), 53); }

}  // namespace
}  // namespace walkthrough
