// Backstage, the sea wall and the charmer's tent, from the moment Milo comes off the ring in hat and cloak.
// Tuppence runs the lantern's wheel in one scene while Milo works the
// wall in the next, and the player fetches him by switching to him.

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/events.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

using state::Game;

/// The digits that the blind shows, in the order in which they are read.
std::string ReadTheBlind(Player& player) {
  std::string digits;
  player.Thing("scene/slide").Walk([&](Object& thing) {
    const auto* picture = thing.TryGet<engine::SpriteRenderer>();
    if (thing.IsActive() && picture && picture->sprite.Name().starts_with("76#n"))
      digits += picture->sprite.Name().back();
  });
  return digits;
}

void LightTheLantern(Player& player) {
  player.WaitFor("the hat and cloak to go back", [] { return Cell(230) == 2; });
  player.WaitUntilFree();
  EXPECT_TRUE(player.Sees("scene/while/holds")) << "the hat and cloak hang on the rail";
  player.Use("to77");
  player.WaitUntilFree();
  EXPECT_EQ(state::SceneName(), "76") << "the wall is dark until the lantern is lit";
  player.Use("nan");
  player.WaitUntilFree();
  player.Use("wheelTooSmall");
  player.WaitUntilFree();
  player.SwitchToDog();
  player.Use("wheel");
  player.WaitFor("Tuppence to run", [] { return Cell(238) == 1; });
  player.WaitUntilFree();
  EXPECT_EQ(Cell(235), 1);
  player.Snap("backstage");
}

void OpenTheWall(Player& player, const std::string& slide) {
  player.Use("to77");
  player.ArriveIn("77");
  EXPECT_EQ(Game()._dogNowScene, "76") << "Tuppence stays in the wheel";
  player.Use("to79");
  player.WaitUntilFree();
  EXPECT_EQ(state::SceneName(), "77") << "the wall is shut";

  player.Use("panel");
  player.WaitFor("the wall close up", [&] { return player.Sees("scene/wallBig"); });
  player.Snap("stones");
  // A wrong ten: every stone in, and out they pop.
  for (const char digit : std::string("0123456789"))
    player.Press(fmt::format("scene/wallBig/wall/{}", digit));
  player.WaitFor("the stones to pop out", [&] { return !player.Sees("scene/wallBig/wall/0/in"); });
  EXPECT_EQ(Cell(234), 0);
  // Three right and a slip; the loose stone starts again.
  for (int i = 0; i < 3; ++i) player.Press(fmt::format("scene/wallBig/wall/{}", slide[i]));
  player.Press(fmt::format("scene/wallBig/wall/{}", slide[5]));
  player.Press("scene/wallBig/wall/loose");
  player.WaitFor("the stones to reset",
                 [&] { return !player.Sees(fmt::format("scene/wallBig/wall/{}/in", slide[0])); });
  player.Wait(0.6f);
  for (const char digit : slide) player.Press(fmt::format("scene/wallBig/wall/{}", digit));
  player.WaitFor("the wall to open", [] { return Cell(234) == 1; });
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/wallBig"));

  player.Use("to79");
  player.WaitUntilFree();
  EXPECT_EQ(state::SceneName(), "77") << "not without Tuppence";
  // Tuppence comes out of the wheel when the player goes to him, and runs over to the wall.
  player.SwitchToDog();
  player.ArriveIn("76");
  player.WaitFor("Tuppence out of the wheel", [] { return Cell(238) == 0; });
  player.WaitUntilFree();
  player.Use("to77");
  player.ArriveIn("77");
  player.SwitchToBoy();
  player.Snap("wall open");
  player.Use("to79");
  player.ArriveIn("79");
}

void CatchTheSnake(Player& player) {
  player.Use("reedTalk");
  player.WaitUntilFree();
  player.Fetch("fetch", 108);
  EXPECT_TRUE(Game().IsBoyPlaying()) << "the boy takes over with what the dog brought";
  player.Give("giveLids", 108);
  player.WaitFor("the Professor to take them", [] { return Cell(258) == 1; });
  player.WaitUntilFree();

  // Noodle starts in hole 1, whose ways lead to 3 and 4. Covering 2 and 5 lets him out to 3.
  const auto try_holes = [&](int a, int b) {
    player.Use("carpet");
    player.WaitFor("the carpet", [&] { return player.Sees("scene/carpetBig"); });
    player.Press(fmt::format("scene/carpetBig/holes/hole{}", a));
    player.Press(fmt::format("scene/carpetBig/holes/hole{}", b));
    player.Press("scene/carpetBig/holes/pipe");
    player.WaitFor("the tune", [&] { return !player.Sees("scene/carpetBig"); });
    player.WaitUntilFree();
  };
  player.Use("carpet");
  player.WaitFor("the carpet", [&] { return player.Sees("scene/carpetBig"); });
  player.Snap("carpet");
  player.Close("scene/carpetBig");
  player.WaitUntilFree();
  try_holes(2, 5);
  EXPECT_EQ(Cell(239), 3);
  EXPECT_EQ(Cell(257), 0);
  for (int cell = 251; cell <= 256; ++cell) EXPECT_EQ(Cell(cell), 0) << "the lids come off";
  // From hole 3 his ways are 6 and 1.
  try_holes(6, 1);
  player.WaitFor("Noodle in his basket", [] { return Cell(257) == 1; });
  player.WaitUntilFree();
  EXPECT_EQ(Game()._save_items[112], state::kInBag);
  player.Snap("key");
}

void ReadTheSlideAndOpenTheWall(Player& player) {
  const std::string slide = ReadTheBlind(player);
  ASSERT_EQ(slide.size(), 10u) << "the blind shows two numbers of five digits";
  EXPECT_EQ(slide, std::to_string(Cell(236)) + std::to_string(Cell(237)));
  player.Use("blind");
  player.WaitFor("the slide close up", [&] { return player.Sees("scene/slideGlass"); });
  player.Snap("slide");
  player.Close("scene/slideGlass");
  player.WaitUntilFree();
  OpenTheWall(player, slide);
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(76, seaWall) {
  walkthrough::LightTheLantern(player);
  walkthrough::ReadTheSlideAndOpenTheWall(player);
  walkthrough::CatchTheSnake(player);
  player.Give("flapLock", 112);
  player.WaitFor("the back flap to open", [] { return state::Game()._save_items[112] == state::kUsed; });
  player.WaitUntilFree();
  player.Use("to88");
  player.ArriveIn("88");
}
