// The little language of conditions that scene data writes over the world state, as the displays read it
// (all of a list, or any of it) and as the player trigger reads it, with "!" besides.

#include "game/state/condition.h"

#include <gmock/gmock.h>

#include "support/engine/stage.h"

namespace {

using namespace state;

/// A new world state lays out the railway at the cells that the map names.
using testing_support::Stage;

TEST(Conditions, AreReadAsTheirWordCellSignAndValueSay) {
  const Stage stage;
  struct Row {
    const char* entry;
    /// Scene cell 95 and item cell 46.
    int scene95, item46;
    bool all, any, trigger;
  };
  const std::vector<Row> rows{
      {"scene95=4", 4, 0, true, true, true},
      {"scene95=4", 3, 0, false, false, false},
      {"items46>1", 0, 2, true, true, true},
      {"items46>1", 0, 1, false, false, false},
      {"scene95<4", 3, 0, true, true, true},
      {"scene95<4", 4, 0, false, false, false},
      // Another word, no word, no digit or no sign: not a condition, true among all and false among any.
      {"game4=100", 0, 0, true, false, true},
      {"95=4", 3, 0, true, false, true},
      {"scene=4", 3, 0, true, false, true},
      {"scene95", 3, 0, true, false, true},
      // "!" is a sign for the trigger only.
      {"scene95!4", 4, 0, true, false, false},
      {"scene95!4", 3, 0, true, false, true},
      // Signs and white space around the numbers, but not in the word.
      {"scene95=-2", -2, 0, true, true, true},
      {"scene95=+4", 4, 0, true, true, true},
      {"scene95>-1", 0, 0, true, true, true},
      {"scene95 = 4 ", 4, 0, true, true, true},
      {"scene 95=4", 4, 0, true, false, true},
      {"scene95 <\t10", 9, 0, true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.entry << " with " << row.scene95 << ", " << row.item46);
    WorldState world;
    world._save_scene[95] = row.scene95;
    world._save_items[46] = row.item46;
    const Conditions list{row.entry};
    EXPECT_EQ(AllHold(list, world), row.all);
    EXPECT_EQ(AnyHolds(list, world), row.any);
    EXPECT_EQ(AllHold(list, world, kTriggerComparisons), row.trigger);
  }
}

TEST(Conditions, HoldTogetherAsAllOrAnyOfAList) {
  const Stage stage;
  WorldState world;
  world._save_scene[95] = 4;
  world._save_items[46] = 1;
  EXPECT_TRUE(AllHold({}, world)) << "nothing asked, all holds";
  EXPECT_FALSE(AnyHolds({}, world)) << "and none does";
  EXPECT_TRUE(AllHold({"scene95=4", "game4=100"}, world));
  EXPECT_FALSE(AllHold({"scene95=4", "items46>1"}, world));
  EXPECT_TRUE(AnyHolds({"items46>1", "scene95=4"}, world));
  EXPECT_FALSE(AnyHolds({"items46>1", "game4=100"}, world));
}

TEST(Conditions, ThatNameNoCellOrNoNumberAreFaultsOfTheScene) {
  const Stage stage;
  WorldState world;
  for (const char* entry :
       {"scene900=1", "items151=1", "scene95=4x", "scene9a5=4", "scene95=", "scene95=+-4"}) {
    SCOPED_TRACE(entry);
    EXPECT_THROW(AllHold({entry}, world), engine::SceneError);
    EXPECT_THROW(CheckConditions({entry}), engine::SceneError);
  }
  EXPECT_THROW(CheckConditions({"game4=100"}), engine::SceneError)
      << "a check points out what would be ignored";
  EXPECT_NO_THROW(CheckConditions({"scene95!4"}, kTriggerComparisons));
}

}  // namespace
