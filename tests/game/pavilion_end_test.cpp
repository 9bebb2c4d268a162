// The end of the Pavilion, played with the mouse and the keyboard: the sea-glass door and the cart on the
// loading deck.

#include "pavilion_end.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::PavilionEnd;

TEST_F(PavilionEnd, AWrongOrderTumblesBackAndTheBoatsGiveTheRightOne) {
  Arrive("57", {92, 93, 94, 96});

  Fetch("blueGlass");
  EXPECT_EQ(Game()._save_items[95], kInBag);

  for (int item = 92; item <= 96; ++item) {
    Use("sockets");
    Choose(item);
    ASSERT_TRUE(stage.RunUntil([&] { return Game()._save_items[item] == kUsed; }, 3)) << item;
  }
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[92] == kInBag; }, 4)) << "the glass tumbles back";
  for (int cell = 181; cell <= 185; ++cell) EXPECT_EQ(Game()._save_scene[cell], 0);
  EXPECT_EQ(Game()._save_scene[178], 0);
  stage.Run(2);
  EXPECT_FALSE(stage["scene/glassInDoor/holds/5gem/1/g1"].IsActive()) << "the sockets are empty again";

  // The sails, from left to right: violet star, amber disc, blue drop, red triangle, green square.
  Use("fanlight");
  Click("scene/fanlightLook/close");
  for (const int item : {96, 93, 95, 92, 94}) {
    Use("sockets");
    Choose(item);
    ASSERT_TRUE(stage.RunUntil([&] { return Game()._save_items[item] == kUsed; }, 3)) << item;
  }
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[178] == 1; }, 4));
  Use("to60");
  EXPECT_TRUE(IsFreeIn("60"));
}

TEST_F(PavilionEnd, TheCartIsLoadedUnderTheDerrickAndPushedUnderTheDock) {
  Arrive("60", {}, {178});
  // With the cart elsewhere the dog will not pull.
  Click("Canvas/headIcon/dog");
  Use("rope");
  ASSERT_TRUE(IsFreeIn("60"));
  EXPECT_EQ(Game()._save_scene[193], 0);
  Click("Canvas/headIcon/boy");

  Use("cart/push");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/pushing/pads/left"].IsActive(); }, 3));
  HoldOn("scene/pushing/pads/left", 6);
  EXPECT_NEAR(stage["scene/cart"].Position().x, -3, 0.15f)
      << "it stops at the mark, however long it is pulled";
  EXPECT_NEAR(Game()._boy->Position().x, stage["scene/cart"].Position().x - 1.75f, 0.3f)
      << "the boy keeps hold";
  Click("scene/pushing/pads/close");
  ASSERT_TRUE(IsFreeIn("60"));

  Click("Canvas/headIcon/dog");
  Use("rope");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[193] == 1; }, 3));
  ASSERT_TRUE(IsFreeIn("60"));
  Click("Canvas/headIcon/boy");

  Use("cart/push");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/pushing/pads/right"].IsActive(); }, 3));
  HoldOn("scene/pushing/pads/right", 8);
  EXPECT_NEAR(stage["scene/cart"].Position().x, 3.2f, 0.15f);
  Click("scene/pushing/pads/close");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[194] == 1; }, 3));
  ASSERT_TRUE(IsFreeIn("60"));

  // The loaded cart is still under the dock on return, and is no longer to be moved.
  Use("to57");
  ASSERT_TRUE(IsFreeIn("57"));
  Use("to60");
  ASSERT_TRUE(IsFreeIn("60"));
  EXPECT_NEAR(stage["scene/cart"].Position().x, 3.2f, 0.15f);
  EXPECT_TRUE(stage["scene/cart/look/body/while/holds/crate"].IsActive());
}

}  // namespace
