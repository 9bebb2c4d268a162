// What the dog brings, the boy takes; and whichever device plays, the boy is in hand again afterwards.

#include "game/state/game_manager.h"
#include "game/state/named_cells.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using state::Game;

class HandOver : public testing::TestWithParam<Way> {
 protected:
  /// A new game in the room of the boot under the bench, with the dog along.
  void ArriveWithTheDog() {
    player.Launch();
    Game().StartNewGame("50");
    player.WaitFor("the title to go", [] { return state::SceneName() == "load"; });
    Game()._save_game[state::flag::kDogInParty] = 1;
    Game()._boyNowScene = Game()._dogNowScene = "50";
    Game()._dogFollowToNextScene = true;
    player.ArriveIn("50");
    // The game takes a pad up at its first push.
    if (GetParam().name == kPadWay.name) player.NudgeStick({0, -1});
  }

  Player player{GetParam().make(), 11};
};

TEST_P(HandOver, GivesTheBoyControlWhoeverWalksUp) {
  for (const bool dog_comes : {true, false}) {
    SCOPED_TRACE(dog_comes ? "the dog comes to the boy" : "the boy goes to the dog");
    ArriveWithTheDog();
    player.SwitchToDog();
    player.Use("boot/take");
    player.WaitFor("the dog to take it", [] { return Game()._save_scene[state::cell::kCarried] > 0; });
    player.WaitUntilFree();
    if (!dog_comes) player.SwitchToBoy();

    Object& hand_over = player.Thing("player/other/dogGiveItem/tips");
    const Object& other = dog_comes ? *Game()._boy : *Game()._dog;
    player.hands().WalkToward(Vec2(other.Position()), [&] { return hand_over.IsActive(); });
    player.WaitFor(
        "the boy to be near", [&] { return hand_over.IsActive(); }, 10);
    player.Wait(0.4f);
    player.hands().UseHint(hand_over);
    player.WaitFor("the boot in the bag", [] { return Game()._save_items[117] == state::kInBag; });
    player.WaitUntilFree();
    EXPECT_TRUE(Game().IsBoyPlaying());
    player.Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, HandOver, testing::Values(kMouseWay, kTouchWay, kPadWay), NameOfWay);

}  // namespace
}  // namespace walkthrough
