// The claw machine, the staff door and the switch room: in the helmet, Milo rides the claw up to the gallery
// with Tuppence, opens the staff door by the fingerprints that the powder shows, and lights the five bulbs
// in the order that their coils tell. Tuppence fetches the rubber duck from the cable duct.

#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

namespace {

using walkthrough::Player;

/// The keys that the powder shows, in their order on the pad.
std::string DustedKeys(Player& player) {
  std::string keys;
  for (const char key : std::string("1234567890")) {
    if (player.Sees(std::string("scene/pad/prints/") + key)) keys += key;
  }
  return keys;
}

}  // namespace

WALKTHROUGH_CHAPTER(30, upper_deck) {
  player.Use("to30");
  player.ArriveIn("30");
  player.Snap("claw machine");
  player.Use("notice");
  player.Give("hardHat", 55);
  player.WaitUntilFree();
  EXPECT_EQ(state::Game()._save_scene[78], 1) << "the helmet is on";

  player.Use("console");
  player.Hold("scene/game/controls/right", 6);
  player.Press("scene/game/controls/shot");
  player.Wait(1.5f);
  player.Snap("the claw going down");
  player.WalkTo(player.Thing("scene/cross").Position());
  player.WaitFor(
      "the claw to lift him", [&] { return !player.Sees("Canvas/menuIcon"); }, 8);
  player.Wait(1.2f);
  player.Snap("riding the claw");

  player.ArriveIn("31");
  player.Snap("staff door");
  player.Use("cleaner");
  player.WaitUntilFree();
  player.SwitchToDog();
  player.Use("sniff");
  player.WaitUntilFree();
  player.SwitchToBoy();
  player.Use("puff");
  player.Give("keypad", 30);
  player.WaitFor(
      "the powder to show the prints", [&] { return player.Sees("scene/pad/prints"); }, 8);
  player.Snap("fingerprints");
  const std::string keys = DustedKeys(player);
  ASSERT_EQ(keys.size(), 4u) << keys;
  for (const char key : keys) player.Press(std::string("scene/pad/keys/") + key);
  player.WaitFor(
      "the staff door to open", [] { return state::Game()._save_scene[81] == 1; }, 5);
  player.WaitUntilFree();
  player.Use("to32");

  player.ArriveIn("32");
  player.Snap("switch room");
  player.Use("electrician");
  player.WaitUntilFree();
  player.Use("wiring");
  player.WaitFor(
      "the wiring", [&] { return player.Sees("scene/wires"); }, 5);
  player.Snap("coils");
  player.Close("scene/wires");
  for (const char bulb : std::string("32145")) player.Use(std::string("switch") + bulb);
  player.WaitFor(
      "the deck to have power", [] { return state::Game()._save_scene[87] == 1; }, 5);
  player.WaitUntilFree();
  player.Snap("power on");

  player.SwitchToDog();
  player.Use("duct/take");
  player.WaitUntilFree();
  player.WalkTo(state::Game()._boy->Position());
  player.WaitFor(
      "the boy to reach for the duck", [&] { return player.Sees("player/other/dogGiveItem/tips"); }, 5);
  player.Wait(0.4f);
  player.hands().UseHint(player.Thing("player/other/dogGiveItem/tips"));
  player.WaitFor(
      "the duck in the bag", [] { return state::Game()._save_items[110] == state::kInBag; }, 5);
  player.WaitUntilFree();
  player.Use("to33");
}
