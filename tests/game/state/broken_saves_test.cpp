/*
 * Plays the game against saves that are damaged in two ways. A file that cannot be parsed is
 * written before the program starts, and the game must report it, stop there and leave the bytes
 * alone. A file that parses but holds odd values is made by playing, changing the store, saving
 * and launching again, after which continuing must end in the title with a message or in a
 * playable scene.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/application.h"
#include "framework/save/save_data_manager.h"
#include "game/state/game_manager.h"
#include "support/player/player.h"
#include "support/player/sight.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using framework::SaveDataManager;
using state::Game;
using state::SceneName;
using testing::HasSubstr;

// Asks the environment on every call, so it is to be called once a Player has set the machine up.
std::string SaveFile() { return engine::Env().data_folder + "/savedatas/savedata.sav"; }

// Reads in binary so that the zero bytes and line ends compare exactly. A missing file gives an
// empty string, which would fail the comparison with the broken text.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

struct Unreadable {
  Way way;
  engine::SystemLanguage language;
  /// Of the interface table of that language.
  std::string says;
};

void PrintTo(const Unreadable& unreadable, std::ostream* out) { *out << unreadable.way.name; }

class UnreadableSave : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableSave, IsTriedThreeTimesThenNamedInTheSystemsLanguageAndLeftAsItIs) {
  Player player(GetParam().way.make(), 3,
                [&](engine::Environment& machine) { machine.language = GetParam().language; });
  // An output stream creates no folders, so without this the broken file would silently not be
  // written.
  std::filesystem::create_directories(std::filesystem::path(SaveFile()).parent_path());
  // The JSON breaks off in the middle and 40 zero bytes follow. They are added by count, because a
  // literal turned into a string would end at its first zero.
  const std::string broken =
      std::string("{\"0sceneName\":\"2\", and then the power went") + std::string(40, '\0');
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the program starts.
  std::ofstream(SaveFile(), std::ios::binary) << broken;

  player.StartProgram();
  player.WaitFor(
      "word of the broken save", [&] { return player.Sees("Canvas/loginFailure"); }, 30);
  player.Wait(1);
  player.Snap("login failure");
  const std::string told = player.Reads("Canvas/loginFailure/Text");
  EXPECT_THAT(told, HasSubstr(GetParam().says));
  EXPECT_THAT(told, HasSubstr(SaveFile()));
  EXPECT_THAT(told, HasSubstr("savedatas_backup"));
  EXPECT_EQ(std::ranges::count(player.stage().Log(), "LoadSaveData"), 3) << "three tries";
  player.Wait(3);
  EXPECT_FALSE(player.Sees("scene/title")) << "the game goes no further";

  player.Press("Canvas/loginFailure/quit");
  player.Wait(0.2f);
  EXPECT_TRUE(engine::App().IsQuitRequested());
  // Comparing only after the quit and the restart means that a write during either would show too.
  player.stage().Restart();
  EXPECT_EQ(Contents(SaveFile()), broken) << "the file is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnreadableSave,
    testing::Values(Unreadable{kMouseWay, engine::SystemLanguage::kEnglish, "could not be read"},
                    Unreadable{kPadWay, engine::SystemLanguage::kChineseSimplified, "无法读取你的存档"}),
    [](const auto& info) { return info.param.way.name; });

/// A game saved in scene "1" with the lantern in the bag, and then changed in the store as a damaged or
/// meddled-with file would have it.
class OddSave : public testing::Test {
 protected:
  // Texts and numbers come in separate lists so that each value is stored with its own type. The
  // changes follow the last step of play, and the new launch makes the game start from what was
  // saved.
  void SaveAndChange(const std::vector<std::pair<std::string, std::string>>& texts,
                     const std::vector<std::pair<std::string, int>>& numbers) {
    player.Launch();
    player.NewGame();
    player.SkipOpening();
    player.Use("lantern");
    player.Wait(11);
    for (const auto& [key, value] : texts) SaveDataManager::SetData(key, value);
    for (const auto& [key, value] : numbers) SaveDataManager::SetData(key, value);
    SaveDataManager::SaveNow();
    player.LeaveToTitle();
    player.Quit();
    player.Launch();
  }

  Player player{MakeMouse(), 9};
};

TEST_F(OddSave, NamingASceneThatDoesNotExistLeadsBackToTheTitleWithWordOfIt) {
  // The rounds share one player, so each name is put into a game begun afresh over the one before.
  for (const std::string scene : {"pavilion", "0", "boot"}) {
    SCOPED_TRACE(scene);
    SaveAndChange({{"0sceneName", scene}, {"0boyNowScene", scene}}, {});
    player.ContinueGame();
    player.WaitFor(
        "word of the lost scene",
        [&] { return player.Reads("Canvas/popupMessage/Text") == Player::Text("lostScene"); }, 10);
    player.WaitFor("the title",
                   [&] { return SceneName() == "start" && player.Sees("scene/title/buttons/new"); });
    // Errors are expected on this path, so they are taken and dropped unchecked.
    player.stage().TakeErrors();
  }
}

struct OutOfRange {
  // A leading digit is the slot, and 0 is the one that continuing reads; "language" has none, as
  // it belongs to no slot.
  std::string key;
  int value;
};

// OddSave is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class OddValue : public OddSave, public testing::WithParamInterface<OutOfRange> {};

TEST_P(OddValue, NeverStopsTheGame) {
  SaveAndChange({}, {{GetParam().key, GetParam().value}});
  player.ContinueGame();
  player.ArriveIn("1");
  // The lantern's cell must survive whichever value was changed, and a language of 42 or -3 must
  // come out within the range.
  EXPECT_EQ(Game()._save_items[0], state::kInBag);
  EXPECT_GE(Game()._language, 0);
  EXPECT_LT(Game()._language, state::kLanguageCount);
  player.Use("timetable");
  player.WaitUntilFree();
}

INSTANTIATE_TEST_SUITE_P(Values, OddValue,
                         testing::Values(OutOfRange{"language", 42}, OutOfRange{"language", -3},
                                         OutOfRange{"0scene95", 999}, OutOfRange{"0scene95", -7},
                                         OutOfRange{"0choosePlayer", 5}),
                         [](const auto& info) {
                           // Test names may hold no minus sign and must differ, so 42 and -3
                           // become language_above and language_below. A second value on the same
                           // side for one key would clash.
                           return fmt::format("{}_{}", info.param.key,
                                              info.param.value < 0 ? "below" : "above");
                         });

}  // namespace
}  // namespace walkthrough
