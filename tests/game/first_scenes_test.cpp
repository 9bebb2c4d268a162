#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/interface/bag.h"
#include "support/engine/stage.h"

namespace {

using namespace state;

/// Plays with the mouse alone.
struct FirstScenes : testing::Test {
  void ClickAt(Vec2 point) {
    Input& input = Shared<Input>();
    input.Inject(event::MouseMove{point});
    input.Inject(event::MouseButton{0, true});
    input.Inject(event::MouseButton{0, false});
    stage.Run(0.5f);
  }

  void Click(const std::string& path) {
    ASSERT_TRUE(stage.RunUntil([&] { return PressPointOf(stage[path]).has_value(); }, 10)) << path;
    stage.Run(0.4f);
    ClickAt(PressPointOf(stage[path]).value());
  }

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
