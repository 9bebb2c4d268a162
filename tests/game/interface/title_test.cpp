/*
 * Plays the title scene through a Player and checks what its buttons do to the saved game, the
 * volumes and the quit request. The fixture builds its Player from the Way under test, so a body
 * runs once for each way in its suite's list. Tests that need a save call PlaySome first, which
 * ends back on the title. The pad tests at the end build their own Players, because one of them
 * changes the platform before the launch.
 */
#include "engine/core/application.h"
#include "framework/save/save_data_manager.h"
#include "game/state/game_manager.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using framework::SaveDataManager;
using state::Game;
using state::SceneName;

// Both paths name the window itself; the tests append /cancel or /confirm to reach its buttons.
constexpr std::string_view kWarning = "scene/title/startNewGameWarning";
constexpr std::string_view kQuitWindow = "scene/title/gameQuit";

class Title : public testing::TestWithParam<Way> {
 protected:
  /// Plays long enough to be saved, takes the lantern, and goes back to the title.
  void PlaySome() {
    player.Launch();
    player.NewGame();
    player.SkipOpening();
    player.Use("lantern");
    player.Wait(11);
    player.LeaveToTitle();
  }

  Player player{GetParam().make(), 5};
};

TEST_P(Title, StartsAFirstGameWithoutAsking) {
  player.Launch();
  EXPECT_FALSE(player.Sees("scene/title/buttons/continue"));
  // The quit button is expected exactly where the way is marked as desktop, so this one line
  // checks its presence and its absence.
  EXPECT_EQ(player.Sees("scene/title/buttons/quit"), GetParam().desktop);
  player.Press("scene/title/buttons/new");
  player.WaitFor(
      "the opening", [] { return SceneName() == "act1"; }, 3);
}

TEST_P(Title, AsksBeforeANewGameReplacesASavedOneAndTakesEachPressOnce) {
  PlaySome();
  player.Press("scene/title/buttons/new");
  // Gives the press that opened the warning a second in which it could wrongly reach the window's
  // own buttons. If it did, the warning would be gone or the scene would no longer be "start".
  player.Wait(1);
  ASSERT_TRUE(player.Sees(kWarning)) << "the press that asks is not also the answer";
  EXPECT_EQ(SceneName(), "start");

  player.Press(fmt::format("{}/cancel", kWarning));
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kWarning));
  EXPECT_EQ(SceneName(), "start");
  EXPECT_EQ(Game()._save_items[0], state::kInBag) << "the saved game is kept";

  player.Press("scene/title/buttons/new");
  player.Press(fmt::format("{}/confirm", kWarning));
  player.WaitFor(
      "the opening", [] { return SceneName() == "act1"; }, 3);
  // PlaySome took the lantern into this same slot, so kNotFound shows that the new game did not
  // inherit the saved bag.
  EXPECT_EQ(Game()._save_items[0], state::kNotFound);
}

TEST_P(Title, KeepsTheVolumesSetThereForTheGameThatIsContinued) {
  PlaySome();
  const std::string saved_in = SaveDataManager::GetData("0sceneName", "");
  const float saved_at = SaveDataManager::GetData("0boyNowPositionX", 0.f);
  // Guards the comparisons below: without a save, both reads would return the same default and
  // match.
  ASSERT_EQ(saved_in, "1");

  player.Press("scene/title/buttons/setting");
  player.SetVolume("bgm", 20);
  player.SetVolume("sound", 70);
  player.Close("Canvas/setting");
  // The default of -1 lies outside the accepted 17 to 23, so a volume that was never stored fails
  // here.
  EXPECT_NEAR(SaveDataManager::GetData("0game5", -1), 20, 3);
  EXPECT_NEAR(SaveDataManager::GetData("0game4", -1), 70, 3);
  EXPECT_EQ(SaveDataManager::GetData("0sceneName", ""), saved_in) << "the title is not stored as the game";
  EXPECT_EQ(SaveDataManager::GetData("0boyNowPositionX", 0.f), saved_at);

  player.Quit();
  player.Launch();
  player.ContinueGame();
  player.ArriveIn(saved_in);
  EXPECT_NEAR(Game()._save_game[state::flag::kMusicVolume], 20, 3);
  EXPECT_NEAR(Game()._save_game[state::flag::kSoundVolume], 70, 3);
  EXPECT_EQ(Game()._save_items[0], state::kInBag);
}

INSTANTIATE_TEST_SUITE_P(Ways, Title, testing::Values(kMouseWay, kTouchWay, kPadWay), NameOfWay);

using TitleOnDesktop = Title;

TEST_P(TitleOnDesktop, QuitWindowCancelsAndQuits) {
  player.Launch();
  player.Press("scene/title/buttons/quit");
  ASSERT_TRUE(player.Sees(kQuitWindow));
  player.Press(fmt::format("{}/cancel", kQuitWindow));
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kQuitWindow));
  EXPECT_FALSE(engine::App().IsQuitRequested());

  // Its knob, or the pad's B, closes it too.
  player.Press("scene/title/buttons/quit");
  player.Close(kQuitWindow);
  EXPECT_FALSE(engine::App().IsQuitRequested());

  player.Press("scene/title/buttons/quit");
  player.Press(fmt::format("{}/confirm", kQuitWindow));
  player.Wait(0.2f);
  EXPECT_TRUE(engine::App().IsQuitRequested());
}

// The alias gives the same fixture a second suite name, so this shorter list applies to the quit
// window alone and leaves out kTouchWay.
INSTANTIATE_TEST_SUITE_P(Ways, TitleOnDesktop, testing::Values(kMouseWay, kPadWay), NameOfWay);

constexpr std::string_view kHighlight = "scene/title/choose";

/// Where the title's highlight stands: on which of its buttons, or on none.
std::string Highlighted(Player& player) {
  if (!player.Sees(kHighlight)) return "";
  for (const char* button : {"new", "continue", "setting", "quit"}) {
    const auto at = player.Thing(fmt::format("scene/title/buttons/{}", button)).Position();
    if (player.Sees(fmt::format("scene/title/buttons/{}", button)) &&
        glm::distance(at, player.Thing(kHighlight).Position()) < 0.01f)
      return button;
  }
  // Kept apart from the answer for a hidden highlight, so one that shows but stands on no visible
  // button fails every check below.
  return "elsewhere";
}

TEST(TitleWithAPad, ShowsTheChoiceBeforeAnyPushWhereThePadIsInHand) {
  {
    SCOPED_TRACE("a console, which has nothing but pads");
    Player player{MakePad(), 5,
                  [](engine::Environment& machine) { machine.platform = engine::Platform::kSwitch; }};
    player.Launch();
    player.Wait(0.3f);
    EXPECT_EQ(Highlighted(player), "new");
  }
  SCOPED_TRACE("a desktop");
  Player player{MakePad(), 5};
  player.Launch();
  player.Wait(0.3f);
  EXPECT_EQ(Highlighted(player), "") << "the mouse may be in hand";
  player.NudgeStick({0, -1});
  // The first push only reveals the choice; had it moved it as well, the highlight would already
  // stand on "setting".
  EXPECT_EQ(Highlighted(player), "new") << "the first push shows where the choice is";
  player.Wait(0.3f);
  player.NudgeStick({0, -1});
  // With no game saved yet, "continue" is not offered, so one push down goes from "new" straight
  // to "setting".
  EXPECT_EQ(Highlighted(player), "setting");

  player.NewGame();
  player.SkipOpening();
  player.LeaveToTitle();
  player.Wait(0.3f);
  EXPECT_EQ(Highlighted(player), "new") << "back from a game played with the pad";
}

}  // namespace
}  // namespace walkthrough
