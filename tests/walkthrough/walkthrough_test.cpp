// The game played from its first start, by a mouse, a finger and a pad, each acting only through input.

#include <array>
#include <charconv>
#include <cstdlib>

#include "game/state/game_manager.h"
#include "game/state/world_map.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

/// The last scene, which ends the game; the run saves and quits before it.
constexpr int kDawn = 95;

enum class Opening { kWatch, kSkip };
/// Whether the player stops playing in every scene and picks the game up again from a save.
enum class Breaks { kNone, kInEveryScene };

/// Where the data folder goes at each chapter's start, if PIER_WALKTHROUGH_CHAPTERS names a folder.
std::string KeptChapterFolder(Player& player, const ChapterEntry& chapter) {
  const char* folder = std::getenv("PIER_WALKTHROUGH_CHAPTERS");
  return folder && *folder ? fmt::format("{}/{}/{}", folder, player.hands().Name(), chapter.name) : "";
}

/// Keeps the data folder as the chapter finds it: at once if it starts in the scene where the player stands,
/// and else on arriving in the next, the chapter's first.
void KeepChapterStart(Player& player, const ChapterEntry& chapter) {
  const std::string folder = KeptChapterFolder(player, chapter);
  if (folder.empty()) return;
  const std::string& scene = state::SceneName();
  int number = -1;
  std::from_chars(scene.data(), scene.data() + scene.size(), number);
  if (number == chapter.first_scene)
    player.KeepData(folder);
  else
    player.KeepDataOnArrival(folder);
}

void PlayThrough(std::unique_ptr<Hands> hands, std::uint32_t seed, Opening opening,
                 state::ControlType control, Breaks breaks = Breaks::kNone) {
  Player player(std::move(hands), seed);
  player.Launch();
  player.Snap("title");
  EXPECT_FALSE(player.Sees("scene/title/buttons/continue")) << "there is nothing to continue yet";
  player.NewGame();
  player.Snap("opening");
  if (breaks == Breaks::kInEveryScene) player.BreakInEveryScene();
  opening == Opening::kWatch ? player.WatchOpening() : player.SkipOpening();

  const auto play = [&](bool before_the_dawn) {
    for (const ChapterEntry& chapter : Chapters()) {
      if ((chapter.first_scene < kDawn) != before_the_dawn) continue;
      SCOPED_TRACE("chapter " + chapter.name);
      KeepChapterStart(player, chapter);
      chapter.play(player);
    }
  };
  play(true);

  EXPECT_EQ(state::Game()._controlType, control) << "the game follows the hands in use";
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, for the scene changes below.
  const std::string reached = state::SceneName();
  // Long enough for the game to have kept its own save of the last scene, which the title continues from.
  player.Wait(10.5f);
  player.SaveInSlot(3);
  player.LeaveToTitle();
  player.Quit();

  player.Launch();
  ASSERT_TRUE(player.Sees("scene/title/buttons/continue"));
  player.ContinueGame();
  player.ArriveIn(reached);
  player.Snap("continued");
  player.OpenMenu();
  player.Press("Canvas/menu/button/load");
  EXPECT_TRUE(player.Sees("Canvas/save/icon/3/caption")) << "slot 3 shows when it was saved";
  EXPECT_FALSE(player.Sees("Canvas/save/icon/4/caption"));
  EXPECT_EQ(player.Sees("Canvas/save/icon/1/caption"), breaks == Breaks::kInEveryScene);
  player.Snap("slots");
  player.Close("Canvas/save");
  if (player.Sees("Canvas/menu")) player.Close("Canvas/menu");
  player.WaitUntilFree();

  // On to the dawn, after which the game goes back to the title.
  play(false);
  EXPECT_TRUE(player.Sees("scene/title/buttons/continue")) << "the last save is still there";
  // Every achievement is earned by a whole game.
  for (const auto [cell, shown] : engine::Shared<state::WorldMap>().Achievements())
    EXPECT_EQ(state::Game()._save_scene[cell], 1) << "achievement cell " << cell;
}

TEST(Walkthrough, Mouse) { PlayThrough(MakeMouse(), 11, Opening::kWatch, state::kMouse); }
TEST(Walkthrough, Touch) { PlayThrough(MakeTouch(), 23, Opening::kSkip, state::kTouch); }
TEST(Walkthrough, Pad) { PlayThrough(MakePad(), 37, Opening::kSkip, state::kPad, Breaks::kInEveryScene); }

}  // namespace
}  // namespace walkthrough
