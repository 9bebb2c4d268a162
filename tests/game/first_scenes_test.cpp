#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/interface/bag.h"
#include "support/engine/gestures.h"
#include "support/engine/stage.h"

namespace {

using namespace state;
using testing_support::ClickWhenPressable;

/// Plays with the mouse alone.
struct FirstScenes : testing::Test {
  void ClickAt(Vec2 point) { testing_support::ClickAt(stage, point); }
  void Click(const std::string& path) { ClickWhenPressable(stage, stage[path]); }

  bool IsFreeIn(const std::string& scene) {
    return stage.RunUntil([&] { return SceneName() == scene && Game()._playerCanMove(); }, 10);
  }

  /// Walks up to a spot of the scene and uses its hint.
  void Use(const std::string& spot) {
    ASSERT_TRUE(IsFreeIn(SceneName()));
    const float x = stage["scene/" + spot].Position().x;
    ClickAt(CurrentView().ToScreen(Vec2(x * 0.85f, -3.6f)));
    Click("scene/" + spot + "/hint");
  }

  void UseItem(const std::string& spot, int cell) {
    Use(spot);
    Click(fmt::format("Canvas/bag/cells/{}", cell));
    Click("Canvas/bag/confirm");
  }

  testing_support::Stage stage;
};

TEST_F(FirstScenes, LightTheLampFreeTheDogAndOpenTheGate) {
  Shared<Scenes>().Open("0");
  ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
  Game().StartNewGame("1");
  ASSERT_TRUE(IsFreeIn("1"));

  Use("to2");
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
