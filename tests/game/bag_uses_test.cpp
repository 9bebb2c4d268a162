// What the boy does with things from his bag by himself: reads the picture book, and puts on the helmet.

#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

constexpr const char* kEmptyPlace = R"(
- use: place
  music: promenade
  floor: [[-7.6, -4.8], [7.6, -4.8], [8.4, -3.4], [-8.6, -3.2]]
  arrivals: [[-1, -3.9]]
)";

struct BagUses : Playing {
  /// Opens the bag from its icon and chooses the first item.
  void ChooseFirst() {
    Click("Canvas/bagIcon");
    Click("Canvas/bag/cells/0");
  }
};

TEST_F(BagUses, ThePictureBookIsReadAnywhereAndClosedByItsKnob) {
  StartIn(kEmptyPlace);
  Game()._save_items[90] = state::kInBag;
  ChooseFirst();
  ASSERT_TRUE(Sees("Canvas/bag/confirm"));
  Click("Canvas/bag/confirm");
  EXPECT_FALSE(Sees("Canvas/bag"));
  ASSERT_TRUE(stage.RunUntil([&] { return Game()._bigPicOpen; }, 1));
  EXPECT_TRUE(Sees("Main Camera/openBagUseItems/58book/knobs"));
  EXPECT_FALSE(Game()._playerCanMove());
  Click("Main Camera/openBagUseItems/58book/close");
  EXPECT_FALSE(Game()._bigPicOpen);
  EXPECT_TRUE(IsFree());
  EXPECT_EQ(Game()._save_items[90], state::kInBag) << "the book is kept";
}

TEST_F(BagUses, TheHelmetGoesOnOnlyInTheClawRoomAndOnlyOnce) {
  for (const char* scene : {"1", "30"}) {
    SCOPED_TRACE(scene);
    StartIn(kEmptyPlace, scene);
    Game()._save_items[55] = state::kInBag;
    ChooseFirst();
    const bool there = std::string(scene) == "30";
    ASSERT_EQ(Sees("Canvas/bag/confirm"), there);
    if (!there) continue;
    Click("Canvas/bag/confirm");
    ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[state::cell::kHelmet] == 1; }, 2));
    EXPECT_EQ(Game()._save_items[55], state::kUsed);
    EXPECT_TRUE(stage.RunUntil([&] { return Sees("player/scale/body/head/hat/helmet"); }, 1));
    EXPECT_TRUE(IsFree());
  }
}

TEST_F(BagUses, TheBagOpensBesideTheBoyAndNeverOverHim) {
  for (const float x : {-7.5f, -2.f, 3.f, 7.5f}) {
    SCOPED_TRACE(x);
    StartIn(std::string(kEmptyPlace) + fmt::format(R"(
  children:
    - {{use: itemSpot, name: box, at: [{}, -3.8], item: 0, lacking: [5], children: [{{use: act, cells: [3]}}]}})",
                                                   x));
    Game()._save_items[0] = state::kInBag;
    Use("box");
    ASSERT_TRUE(stage.RunUntil([&] { return Sees("Canvas/bag"); }, 3));
    const float boy = Game()._boy->Position().x, bag = stage["Canvas/bag"].Position().x;
    EXPECT_GE(std::abs(bag - boy), 3.2f) << "boy at " << boy;
    EXPECT_LE(std::abs(bag - Game()._mainCamera->Position().x), 6.4f) << "on the screen";
  }
}

}  // namespace
