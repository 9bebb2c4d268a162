#include "played_scene.h"

namespace {

using namespace state;

/// Plays with the mouse alone.
struct FirstScenes : testing_support::PlayedScene {};

TEST_F(FirstScenes, LightTheLampFreeTheDogAndOpenTheGate) {
  Arrive("1");

  Use("to2");
  stage.Run(4);
  EXPECT_EQ(SceneName(), "1") << "the steps are dark";
  Use("lantern");
  UseItem("lamp", 0);
  Use("to2");
  ASSERT_TRUE(IsFreeIn("2"));

  Use("shell");
  UseItem("net", 1);
  Click("Canvas/option/0");
  Click("Canvas/option/2");
  Click("Canvas/headIcon/dog");
  Use("latchRope");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[6] == 1; }, 10));
  ASSERT_TRUE(IsFreeIn("2"));
  EXPECT_TRUE(Game().IsBoyPlaying());
  EXPECT_TRUE(Game().IsDogInParty());
  EXPECT_EQ(Game()._save_items[1], kUsed);

  Use("to6");
  EXPECT_TRUE(IsFreeIn("6"));
}

}  // namespace
