// The arcade's hall, with the prize rooms around it, the manager's office and the ice-cream parlour: Milo
// mends the puppet piece by piece, and the dancing puppet raises the shutter to the claw machine.

#include "game/state/game_manager.h"
#include "walkthrough/arcade.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

using state::Game;

/// Pulls a lever of the safe's close-up, and lets its ring come round.
void Work(Player& player, const std::string& lever) {
  player.Press("scene/safeBig/" + lever);
  player.Wait(0.6f);
}

void Serve(Player& player, int taster, int times) {
  for (int i = 0; i < times; ++i) player.Use(fmt::format("seating/holds/tasters/serve{}", taster));
}

/// In the hall, with only what the hall itself holds: the head, and the crossbar that the gull has.
void MendWhatTheHallHolds(Player& player) {
  player.Snap("hall");
  player.Use("to30");
  player.Wait(2);
  EXPECT_EQ(state::SceneName(), "17") << "the shutter is down";

  player.Use("fallenHead");
  player.WaitUntilFree();
  player.Give("puppet/booth", 25);
  player.WaitUntilFree();
  EXPECT_TRUE(player.Sees("scene/admiral/headPiece/holds/head"));

  player.Use("gullTalk");
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/crossbar/hint")) << "the gull still has the crossbar";
  player.SwitchToDog();
  player.Use("gullBark");
  player.WaitUntilFree();
  player.SwitchToBoy();
  player.Use("crossbar");
  player.WaitUntilFree();
  player.Give("puppet/booth", 29);
  player.WaitUntilFree();
}

/// Back from the prize rooms with the right arm and both legs; through the office and the parlour.
void FetchTheBodyAndTheLeftArm(Player& player) {
  for (const int piece : {26, 27, 28}) {
    player.Give("puppet/booth", piece);
    player.WaitUntilFree();
  }
  player.Snap("booth");

  // The manager's office.
  player.Use("to22");
  player.ArriveIn("22");
  player.Use("safe");
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/safeBig")) << "not before the manager has seen the ticket";
  player.Give("ticket", 56);
  player.WaitUntilFree();
  player.Give("safe", 46);
  player.WaitFor("the safe close up", [&] { return player.Sees("scene/safeBig"); });
  player.Snap("safe");
  // The outer ring, turned the wrong way, clunks.
  Work(player, "left");
  EXPECT_TRUE(player.Sees("scene/safeBig/while/holds/cross"));
  for (const char* lever : {"right", "right", "right", "right", "right", "down", "right", "right", "right",
                            "down", "right", "right"}) {
    Work(player, lever);
  }
  EXPECT_TRUE(player.Sees("scene/safeBig/while/holds/note")) << "the inner ring chimes as it comes right";
  player.WaitFor("the safe to open", [&] { return Game()._save_scene[51] == 1; });
  player.WaitUntilFree();
  EXPECT_EQ(Game()._save_items[24], state::kInBag);
  EXPECT_TRUE(player.Sees("scene/while/holds")) << "the open safe";
  player.Use("to17");

  // The ice-cream parlour.
  player.ArriveIn("17");
  player.Give("puppet/booth", 24);
  player.Use("to23");
  player.ArriveIn("23");
  player.Give("hook", 50);
  player.Use("churnHandle");
  player.Use("sign");
  player.Use("plugTalk");
  player.WaitUntilFree();
  EXPECT_EQ(Game()._save_scene[54], 0) << "the plug is out of the boy's reach";
  player.SwitchToDog();
  player.Use("plug");
  player.WaitUntilFree();
  player.SwitchToBoy();
  player.WaitFor("the tasters", [&] { return Game()._save_scene[57] == 1; });
  player.WaitUntilFree();
  // Strawberry, mint and vanilla come round in turn; each taster wants the colour of his bow tie.
  Serve(player, 1, 3);
  EXPECT_EQ(Game()._save_scene[61], 0);
  Serve(player, 1, 2);
  Serve(player, 2, 1);
  Serve(player, 3, 3);
  Serve(player, 4, 1);
  Serve(player, 5, 2);
  player.WaitFor("the tasters to be pleased", [&] { return Game()._save_scene[61] == 1; });
  player.WaitUntilFree();
  player.Snap("tasters");
  EXPECT_EQ(Game()._save_items[23], state::kInBag);
  player.Use("to17");
}

void GiveTheLastPiece(Player& player) {
  player.ArriveIn("17");
  player.Give("puppet/booth", 23);
  player.WaitFor("the puppet to dance", [&] { return Game()._save_scene[50] == 1; });
  player.WaitUntilFree();
  player.Snap("shutter up");
  EXPECT_FALSE(player.Sees("scene/puppet/booth/hint"));
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(17, arcade) {
  using namespace walkthrough;
  player.Use("to17");
  player.ArriveIn("17");
  MendWhatTheHallHolds(player);
  SpinTheWheel(player);
  OpenTheTrunk(player);
  ShootTheBalloons(player);
  FetchTheBodyAndTheLeftArm(player);
  GiveTheLastPiece(player);
}
