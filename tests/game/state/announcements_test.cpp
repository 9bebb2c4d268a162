#include "game/state/game_manager.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using state::Game;
using state::SceneName;

/// Whether the pop-up of the last achievement is up.
bool AnnouncesSafeHarbour(Player& player) {
  return player.Sees("Canvas/achievementPopup") &&
         player.Reads("Canvas/achievementPopup/text1") == Player::Text("achievement_8");
}

TEST(Announcements, TheLastAchievementIsAnnouncedOnceAndNeverAgainOverTheEnd) {
  Player player{kMouseWay.make(), 9};
  player.Launch();
  // A game at the dawn, where Mum has thrown her line and the dog has brought it to the boy.
  Game().StartNewGame("95");
  player.WaitFor(
      "the way there", [] { return SceneName() == "load"; }, 10);
  Game()._save_scene[58] = 1;
  Game()._save_items[128] = state::kInBag;
  Game()._boyNowScene = Game()._dogNowScene = "95";
  player.ArriveIn("95");
  player.Give("bollard", 128);
  player.WaitFor(
      "the pop-up", [&] { return AnnouncesSafeHarbour(player); }, 5);
  player.WaitFor(
      "the end", [&] { return player.Sees("scene/ending"); }, 30);
  player.Wait(5);
  player.Press("scene/ending/anywhere");
  player.WaitFor(
      "the title", [&] { return player.Sees("scene/title/buttons/continue"); }, 30);

  player.Quit();
  player.Launch();
  player.ContinueGame();
  player.WaitFor(
      "the end again", [&] { return player.Sees("scene/ending"); }, 30);
  for (int look = 0; look < 60; ++look) {
    player.Wait(0.1f);
    ASSERT_FALSE(AnnouncesSafeHarbour(player)) << "over the end, " << look * 0.1f << " s after it came back";
  }
}

}  // namespace
}  // namespace walkthrough
