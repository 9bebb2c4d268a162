/*
 * Checks which device is in charge when a mouse player also has a pad plugged in. Walking keys
 * leave the mouse in charge with its cursor shown, a push of the stick hands over to the pad and
 * hides the cursor, and a click takes both back. Each test starts from a new game in scene "1" and
 * runs once for each of four keys.
 */
#include "engine/core/screen.h"
#include "engine/input/keys.h"
#include "game/state/game_manager.h"
#include "support/player/player.h"

namespace walkthrough {
namespace {

using state::Game;

class Keyboard : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    player.Launch();
    // Plugging in is no takeover by itself: the mouse must still be in charge after the walking
    // keys.
    player.PlugPadIn();
    player.NewGame();
    player.SkipOpening();
    player.ArriveIn("1");
  }

  Player player{MakeMouse(), 17};
};

TEST_P(Keyboard, KeysThatWalkLeaveTheMouseInChargeAndEscapeOpensTheMenu) {
  player.HoldKey(GetParam(), 0.6f);
  EXPECT_EQ(Game()._controlType, state::kMouse);
  EXPECT_TRUE(engine::Shared<engine::Screen>().cursor_visible);
  player.WaitUntilFree();
  player.TapKey(engine::key::kEscape);
  player.WaitFor(
      "the menu", [&] { return player.Sees("Canvas/menu"); }, 2);
}

TEST_P(Keyboard, OnlyAPadTakesOver) {
  player.HoldKey(GetParam(), 0.3f);
  player.NudgeStick({0, 1});
  EXPECT_EQ(Game()._controlType, state::kPad);
  EXPECT_FALSE(engine::Shared<engine::Screen>().cursor_visible);
  player.Press("Canvas/menuIcon");
  EXPECT_EQ(Game()._controlType, state::kMouse) << "a click gives the mouse back";
  EXPECT_TRUE(engine::Shared<engine::Screen>().cursor_visible);
}

INSTANTIATE_TEST_SUITE_P(Keys, Keyboard,
                         testing::Values(engine::key::kUp, engine::key::kDown, int{'w'}, int{'s'}),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so the arrow keys get words, while 'w' and 's' serve as they are.
                           if (info.param == engine::key::kUp) return std::string("Up");
                           if (info.param == engine::key::kDown) return std::string("Down");
                           return std::string(1, static_cast<char>(info.param));
                         });

}  // namespace
}  // namespace walkthrough
