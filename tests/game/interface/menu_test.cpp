/*
 * Plays the menu and the panels behind it from a new game in scene "1", with mouse, touch and pad.
 * The tests go through saving, loading, settings and achievements as a player would, then compare
 * what the screen shows with the game's state or its stored data. A panel opened from the menu is
 * closed before the menu itself.
 */
#include "framework/save/save_data_manager.h"
#include "game/state/game_manager.h"
#include "game/state/world_map.h"
#include "support/player/player.h"
#include "support/player/sight.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using state::Game;

class Menu : public testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    player.Launch();
    player.NewGame();
    player.SkipOpening();
    player.ArriveIn("1");
  }

  /// What the load panel shows of each slot: its picture, and "+" if it tells when it was saved.
  std::vector<std::string> Slots() {
    std::vector<std::string> slots;
    for (int slot = 1; slot <= 8; ++slot) {
      const std::string base = fmt::format("Canvas/save/icon/{}", slot);
      // An empty slot reads as "UI/savePic#0" and one saved in scene "1" as "UI/savePic#1+", so
      // one string tells both the picture and the caption.
      slots.push_back(PictureOf(player.Thing(base + "/picture")) +
                      (player.Sees(base + "/caption") ? "+" : ""));
    }
    return slots;
  }

  Player player{GetParam().make(), 31};
};

TEST_P(Menu, OffersItsEntriesAndClosesAgain) {
  player.OpenMenu();
  for (const std::string entry : {"save", "load", "achievement", "setting", "exit"}) {
    EXPECT_TRUE(player.Sees("Canvas/menu/button/" + entry)) << entry;
  }
  player.Close("Canvas/menu");
  player.WaitUntilFree(2);
}

TEST_P(Menu, SavesInAnyOfTheEightSlotsWithAPictureAndLoadsThemBack) {
  player.SaveInSlot(1);
  // Taking the lantern between the two saves is what tells them apart: slot 1 holds item 0 as not
  // found, slot 8 holds it in the bag.
  player.Use("lantern");
  player.SaveInSlot(8);
  EXPECT_EQ(Game()._save_items[0], state::kInBag);

  player.OpenMenu();
  player.Press("Canvas/menu/button/load");
  player.Wait(0.3f);
  const std::string empty = "UI/savePic#0", quay = "UI/savePic#1";
  // Both saves were made in the same scene, so the first and last slots show the same picture, and
  // the six between them must be untouched.
  EXPECT_THAT(Slots(),
              testing::ElementsAre(quay + "+", empty, empty, empty, empty, empty, empty, quay + "+"));
  // The load panel is already open from reading the slots, so slot 1 is chosen and confirmed here
  // step by step.
  player.hands().Choose(player.Thing("Canvas/save/icon/1"));
  player.Press("Canvas/save/confirm");
  player.ArriveIn("1");
  EXPECT_EQ(Game()._save_items[0], state::kNotFound) << "the lantern hangs where it was";

  player.LoadSlot(8);
  player.ArriveIn("1");
  EXPECT_EQ(Game()._save_items[0], state::kInBag);
}

TEST_P(Menu, SettingsKeepTheVolumesOfTheGame) {
  player.OpenMenu();
  player.Press("Canvas/menu/button/setting");
  player.SetVolume("bgm", 35);
  player.SetVolume("sound", 80);
  player.Close("Canvas/setting");
  // A knob set by hand may land a little beside the wanted value, hence the margin of 3. The
  // default of -1 lies outside both margins, so a volume that was never stored fails.
  EXPECT_NEAR(framework::SaveDataManager::GetData("0game5", -1), 35, 3);
  EXPECT_NEAR(framework::SaveDataManager::GetData("0game4", -1), 80, 3);
  EXPECT_EQ(framework::SaveDataManager::GetData("0sceneName", ""), "1");

  player.Press("Canvas/menu/button/setting");
  player.Wait(0.3f);
  const Object& knob = player.Thing("Canvas/setting/bgm/knob");
  const Object& track = player.Thing("Canvas/setting/bgm/track");
  // Turns the knob's distance from the track's own point into a share of the track, with 0.5 where
  // the two points meet. At volume 35 the knob lies about 62 to the left, and -62 / 412 + 0.5
  // gives 0.35.
  const float along = (ScreenPointOf(knob).x - ScreenPointOf(track).x) / 412 + 0.5f;
  EXPECT_NEAR(along, 0.35f, 0.04f) << "the knob stays where it was put";
  player.Close("Canvas/setting");
  player.Close("Canvas/menu");
}

TEST_P(Menu, AchievementsShowTheMedalsWon) {
  // Writes one digit for each medal in child order, so a comparison checks the number of medals
  // and their places as well as which are shown.
  const auto medals = [&] {
    std::string shown;
    for (const Object& medal : player.Thing("Canvas/achievement/medals").Children())
      shown += medal.IsActive() ? '1' : '0';
    return shown;
  };
  player.OpenMenu();
  player.Press("Canvas/menu/button/achievement");
  player.WaitFor(
      "the achievements", [&] { return player.Sees("Canvas/achievement"); }, 2);
  EXPECT_EQ(medals(), "00000000");
  player.Close("Canvas/achievement");
  player.Close("Canvas/menu");

  // The first medal is earned by playing the steps that free the dog; the two achievements after
  // it are reached by setting their cells directly.
  player.Use("lantern");
  player.Give("lamp", 0);
  player.Use("to2");
  player.ArriveIn("2");
  player.Use("shell");
  player.Give("net", 1);
  player.Answer(2);
  player.WaitUntilFree();
  // The second is reached, and its pop-up is still showing when the menu and the panel are opened.
  Game()._save_scene[engine::Shared<state::WorldMap>().Achievements()[1].reached] = 1;
  player.WaitFor(
      "the pop-up", [&] { return player.Sees("Canvas/achievementPopup"); }, 2);
  // There is no pause before this, because the pop-up must still be up when the panel opens, or
  // its absence afterwards would prove nothing.
  player.OpenMenu();
  player.Press("Canvas/menu/button/achievement");
  player.WaitFor(
      "the achievements", [&] { return player.Sees("Canvas/achievement"); }, 2);
  EXPECT_EQ(medals(), "11000000") << "freeing the dog is the first";
  EXPECT_FALSE(player.Sees("Canvas/achievementPopup")) << "it gives way to the panel";
  // Nor does one reached meanwhile come down over them.
  Game()._save_scene[engine::Shared<state::WorldMap>().Achievements()[2].reached] = 1;
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Canvas/achievementPopup"));
  player.Close("Canvas/achievement");
  player.Close("Canvas/menu");
  // The third achievement was reached while the panel was open. Its pop-up is held back, not
  // dropped, and must come once panel and menu are both closed.
  player.WaitFor(
      "the next pop-up, back in the game", [&] { return player.Sees("Canvas/achievementPopup"); }, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, Menu, testing::Values(kMouseWay, kTouchWay, kPadWay), NameOfWay);

}  // namespace
}  // namespace walkthrough
