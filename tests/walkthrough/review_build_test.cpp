// A review build's prize wheel, started as a new game at the wheel with the dog along: it pays out
// everything but the dog's biscuit.

#include "game/state/game_manager.h"
#include "support/player/player.h"

namespace walkthrough {
namespace {

using state::Game;

TEST(PrizeRooms, AReviewBuildStillGivesTheHelmetAndTheTicket) {
  Player player(MakeMouse(), 5);
  player.Launch();
  Game().StartNewGame("26");
  player.WaitFor("the way there", [] { return state::SceneName() == "load"; });
  Game()._save_game[state::flag::kDogInParty] = 1;
  Game()._boyNowScene = Game()._dogNowScene = "26";
  Game()._dogFollowToNextScene = true;
  player.ArriveIn("26");
  Game()._isBanShu = true;
  for (int spin = 0; spin < 4; ++spin) {
    player.Use("pull");
    player.WaitUntilFree();
  }
  EXPECT_EQ(Game()._save_items[54], state::kNotFound) << "no biscuit in a review build";
  for (const int item : {50, 51, 55, 56, 26}) EXPECT_EQ(Game()._save_items[item], state::kInBag) << item;
}

}  // namespace
}  // namespace walkthrough
