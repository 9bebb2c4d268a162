// What `pier-dev check` says when the map, the scenes, the templates and the code that reads them part ways:
// each mistake, made afresh in the game's own files, is one fault at its own line.

#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/scene/check.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;

std::string Original(const std::string& name) {
  std::ifstream file(Shared<Assets>().PathOf(name));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The file with its first `from` written as `to`, or with `to` added at the end when `from` is empty.
std::string Changed(const std::string& name, const std::string& from, const std::string& to) {
  std::string text = Original(name);
  if (from.empty()) return text + to;
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << name << " has no " << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::vector<std::string> AllFaults() {
  std::vector<std::string> found;
  for (const Fault& fault : CheckAssets()) found.push_back(fault.ToString());
  return found;
}

int LineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  return at == std::string::npos
             ? 0
             : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(WorldCheck, EachMistakeIsOneFaultAtItsLine) {
  const struct {
    const char* file;
    const char* from;
    const char* to;
    /// Where the fault must be, by a text of the changed file on that line, and what it says.
    const char* line;
    const char* fault;
  } kCases[] = {
      // A child that code finds by name.
      {"scenes/31.yaml", "name: keySelect", "name: keyPick", "s31_lock", "no child \"keySelect\""},
      {"templates/barnacleMaze.yaml", "name: sound2", "name: crash",
       "- s88_gameManager:", "no child \"sound2\""},
      // An object elsewhere in the scene that code finds by its name.
      {"scenes/57.yaml", "name: 5gem", "name: gems", "s57_showGem", "no \"5gem\" for it to find"},
      {"scenes/34_2.yaml", "name: bossJumpOut", "name: jumpOut", "action: skipGameConfirm",
       "no \"bossJumpOut\" for it to find"},
      // One that a template repeats with `each`, used through a parameter by the root's file.
      {"templates/UI/save.yaml", "name: caption\n", "name: label\n", "_buttonName: saveIcon",
       "no child \"caption\""},
      // Parts of the root's shared objects and characters, which the director finds as the root is built.
      {"scenes/0.yaml", "{name: Text, at: [0, 3]", "{name: words, at: [0, 3]",
       "- GameDirector:", "no child \"Text\""},
      // One that code finds in what it makes of a template as the game runs, and a track of the root's music.
      {"templates/UI/clickButton.yaml", "name: pic\n", "name: picture\n", "name: clickButton",
       "code finds \"scale/pic\""},
      {"scenes/26.yaml", "music: arcade", "music: arcadia", "music:", "no music \"arcadia\""},
      // A list in data that code counts on.
      {"scenes/28.yaml", "corks/3, corks/4]", "corks/3]", "- s28_gunControl:", "4 corks and 5 icons"},
      {"templates/dodgems/duel.yaml", "x: [0.66, 1.2, 1.74]", "x: [0.66, 1.2]",
       "- s34_2_gameManager:", "2 lights for 3 lives"},
      {"scenes/77.yaml", "\"8\", \"9\"]", "\"8\"]", "s77_brickManager", "9 bricks, not 10"},
      {"scenes/27.yaml", "w2/arrows, w3/arrows]", "w2/arrows]", "s27_boxBig",
       "3 pairs of arrows for 4 strips"},
      {"scenes/14.yaml", "k: 0..5, place: [[-1.6, 2.2], [1.6, 2.2], ", "k: 0..3, place: [", "s14_machineBig",
       "\"knob\" has 4 children for 6 knobs"},
      {"scenes/33.yaml", "n: 0..35", "n: 0..34", "s33_screenBig", "\"tiles\" has 35 children for 36 tiles"},
      // The map keeps no doors: the scenes say them.
      {"world.yaml", "free: [7, 10]}", "free: [7, 10], doors: [{to: \"6\", arrival: 0}]}",
       "doors:", "does not keep a scene's \"doors\""},
      {"world.yaml", "  - {name: \"6\",", "  - {name: \"66\", place: nowhere}\n  - {name: \"6\",", "\"66\"",
       "no scene \"66\""},
      // A cell that the map gives to another scene, or to none.
      {"scenes/2.yaml", "", "\n- {use: act, name: theft, cells: [40]}\n", "theft",
       "scene cell 40 is scene \"14\"'s"},
      {"scenes/2.yaml", "", "\n- {use: act, name: lost, cells: [8]}\n", "lost",
       "scene cell 8 is not in world.yaml"},
      // The same for cells that code writes, and for what the dog carries, which is the giver's to set.
      {"scenes/2.yaml", "", "\n- {name: sword, with: [s44_sword]}\n", "s44_sword", "is scene \"44\"'s"},
      {"scenes/2.yaml", "", "\n- {use: act, name: fetched, sets: [scene95=13]}\n", "fetched",
       "carries item 107, which the map gives in scene \"6\", not in \"2\""},
      // Code and map name the same cells.
      {"world.yaml", "    1: the lamp at the steps is lit",
       "    1: {code: kLampLit, is: the lamp at the steps is lit}", "kLampLit",
       "no code knows the name \"kLampLit\""},
      // A template's parameter that it never puts anywhere.
      {"templates/arrivalLine.yaml", "{say: required, when: [], show: []}",
       "{say: required, when: [], show: [], loud: required}", "params", "\"loud\" is never used"},
  };
  for (const auto& [file, from, to, line, fault] : kCases) {
    testing_support::Stage stage;
    const std::string text = Changed(file, from, to);
    stage.Put(file, text);
    const std::string place = fmt::format("{}:{}: ", file, LineOf(text, line));
    EXPECT_THAT(AllFaults(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(fault))))
        << file << ": " << to;
  }
}

TEST(WorldCheck, ATemplatesOwnFaultIsGivenOnceWithOneOfItsUses) {
  testing_support::Stage stage;
  std::string door = Changed("templates/door.yaml", "gap: 0", "gap: wide");
  door.replace(door.find("_doorNum:"), 9, "_doorNumber:");
  stage.Put("templates/door.yaml", door);
  const std::vector<std::string> faults = AllFaults();
  ASSERT_EQ(faults.size(), 2) << testing::PrintToString(faults);
  const std::string uses = ": .*\\(.*used at .*scenes/[0-9_]+\\.yaml:[0-9]+\\)$";
  EXPECT_THAT(faults[0],
              testing::ContainsRegex(fmt::format("^templates/door.yaml:{}{}", LineOf(door, "gap:"), uses)));
  EXPECT_THAT(faults[1], testing::ContainsRegex(
                             fmt::format("^templates/door.yaml:{}{}", LineOf(door, "_doorNumber"), uses)));
}

TEST(WorldCheck, AValueThatComesThroughAParameterKeepsBothPlaces) {
  testing_support::Stage stage;
  stage.Put("scenes/bad.yaml", "- {name: first}\n- {use: door, to: \"2\", arrival: 7}");
  EXPECT_THAT(AllFaults(),
              testing::ElementsAre(testing::ContainsRegex(
                  "^scenes/bad.yaml:2: .*no arrival point 7 \\(through .*templates/door.yaml:[0-9]+\\)$")));
}

TEST(WorldCheck, ATemplateThatNeedsArgumentsAndThatNothingUsesIsReported) {
  testing_support::Stage stage;
  stage.Put("templates/lonely.yaml", "params: {picture: required}\nimage: $picture");
  EXPECT_THAT(AllFaults(),
              testing::ElementsAre("templates/lonely.yaml:1: nothing uses the template \"lonely\""));
}

}  // namespace
