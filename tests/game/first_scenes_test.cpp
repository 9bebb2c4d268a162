/*
 * Plays the opening by mouse: item 0 lights the lamp, item 1 at the net frees the dog, the dog's
 * question is answered, and the latch rope opens the way to scene 6. Each step builds on the saved
 * state that the one before it left, so they form a single test.
 */
#include "played_scene.h"

namespace {

using namespace state;

/// Plays with the mouse alone.
struct FirstScenes : testing_support::PlayedScene {};

TEST_F(FirstScenes, LightTheLampFreeTheDogAndOpenTheGate) {
  Arrive("1");

  Use("to2");
  // Four seconds are enough for a scene change to show, so the name still being "1" means that he
  // was refused.
  stage.Run(4);
  EXPECT_EQ(SceneName(), "1") << "the steps are dark";
  Use("lantern");
  UseItem("lamp", 0);
  Use("to2");
  ASSERT_TRUE(IsFreeIn("2"));

  Use("shell");
  UseItem("net", 1);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["Canvas/option"].IsActive(); }, 10));
  EXPECT_EQ(Game()._save_scene[313], 1) << "freeing the dog is an achievement, which was shown";
  EXPECT_FALSE(stage["Canvas/achievementPopup"].IsActive()) << "it is not left over the answers";
  // Nor does one that is reached meanwhile come over them; it waits for the answer.
  Game()._save_scene[304] = 1;
  stage.Run(1);
  EXPECT_FALSE(stage["Canvas/achievementPopup"].IsActive());
  Click("Canvas/option/0");
  EXPECT_TRUE(stage.RunUntil([&] { return stage["Canvas/achievementPopup"].IsActive(); }, 1));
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
