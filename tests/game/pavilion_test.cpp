// The first half of the Pavilion, played with the mouse from the waxworks to the hall of mirrors: the
// knight's sword, the fortune machine, the swing bridge and the Marvellos' cups, doors and smoke.

#include "pavilion.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/interface/speech_bubble.h"
#include "support/player/ways.h"

namespace {

using namespace engine;
using state::Game;
using testing_support::Pavilion;

/// Played by the mouse and by a finger on a phone.
struct PavilionPlayed : Pavilion, testing::WithParamInterface<walkthrough::Way> {
  PavilionPlayed() : Pavilion(GetParam().make()) {}

  /// Uses a spot, and waits until the game hands the characters back.
  void Do(std::string_view spot) {
    player.Use(spot);
    player.WaitUntilFree();
  }
  void GiveAndWait(std::string_view spot, int item) {
    player.Give(spot, item);
    player.WaitUntilFree();
  }

  void HangOnTheStand(int top, int middle, int bottom) {
    GiveAndWait("hookTop", top);
    GiveAndWait("hookMiddle", middle);
    GiveAndWait("hookBottom", bottom);
    player.Wait(0.5f);
    player.WaitUntilFree();
  }

  /// Watches the Marvellos' shuffle to its end and lifts a cup, counted from 0 on the left.
  void PlayCups(int cup) {
    player.Use("cups");
    player.WaitFor(
        "the shuffle to end", [&] { return player.Sees("scene/cupGame/arrow"); }, 20);
    player.Press(fmt::format("scene/cupGame/buttons/{}", cup + 1));
    player.WaitFor(
        "the cups to close", [&] { return !player.Sees("scene/cupGame"); }, 6);
    player.WaitUntilFree();
  }

  /// Stands to the left of a mirror door with the torch alight, and says whether its smoke is drawn that way.
  bool SmokeDriftsInto(int door) {
    constexpr std::array<float, 3> kDoorX{-0.6f, 2.6f, 5.8f};
    player.WalkTo({kDoorX[door - 1] - 1.5f, -3.7f});
    // Puffs that rose on the way here have gone by then.
    player.Wait(3.2f);
    bool drawn = false;
    for (int frame = 0; frame < 60 && !drawn; ++frame) {
      player.Wait(1 / 30.f);
      for (const Object& puff : player.Thing("scene/torchSmoke").Children())
        drawn |= puff.IsActive() && puff.Get<Body>().velocity.x > 0.6f;
    }
    return drawn;
  }
};

TEST_P(PavilionPlayed, TheSwordTheFortuneTheBridgeAndTheMirrors) {
  Arrive("44");

  // The waxworks: the knight will not let anyone by without his sword.
  player.Use("to50");
  player.Wait(3);
  ASSERT_EQ(state::SceneName(), "44") << "the knight bars the arch";
  Do("blade");
  Do("guard");
  Do("queen");
  EXPECT_EQ(Item(75), 0) << "the queen keeps hold of her sceptre for the boy";
  player.SwitchToDog();
  Do("startle");
  EXPECT_EQ(Cell(140), 1) << "a bark makes her drop it";
  player.SwitchToBoy();
  Do("grip");
  ASSERT_EQ(Item(73) + Item(74) + Item(75), 3);

  // Put together wrongly, the sword falls apart and its parts go back in the bag.
  GiveAndWait("hookTop", 74);
  GiveAndWait("hookMiddle", 73);
  player.Snap("two parts on the stand");
  GiveAndWait("hookBottom", 75);
  player.Wait(0.5f);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(139), 0);
  for (const int item : {73, 74, 75}) EXPECT_EQ(Item(item), state::kInBag) << "part " << item;
  for (const int cell : {131, 135, 137, 141, 142, 143}) EXPECT_EQ(Cell(cell), 0) << "cell " << cell;
  for (const Object& hook : player.Thing("scene/onTheStand/holds").Children())
    EXPECT_FALSE(hook.Child("holds").IsActive()) << "nothing is left hanging on the stand";

  // As the portrait shows it: blade on top, guard in the middle, grip below.
  player.Use("portrait");
  EXPECT_TRUE(player.Sees("scene/portraitLook"));
  player.Close("scene/portraitLook");
  HangOnTheStand(73, 74, 75);
  EXPECT_EQ(Cell(139), 1);
  EXPECT_EQ(Item(92), state::kInBag) << "the red glass";
  player.Use("to50");

  // The fortune machine pays nothing for gold, and the amber glass for the true wish.
  player.ArriveIn("50");
  player.Use("machine");
  player.Press("scene/pointer/button/ok");
  player.WaitUntilFree();
  EXPECT_EQ(Item(93), 0) << "an empty wrapper is all that gold brings";
  EXPECT_EQ(Cell(149), 0);
  player.Use("machine");
  player.Press("scene/pointer/button/right");
  player.Press("scene/pointer/button/ok");
  player.WaitUntilFree();
  EXPECT_EQ(Cell(149), 1);
  EXPECT_EQ(Item(93), state::kInBag);
  EXPECT_TRUE(player.Sees("scene/ball/holds")) << "the ferry shows in the ball";
  player.Use("to51");

  // The swing bridge: the handle is fetched by the dog, and the dial is wound into the green.
  player.ArriveIn("51");
  player.Use("to54");
  player.Wait(3);
  ASSERT_EQ(state::SceneName(), "51") << "the bridge stands open";
  player.SwitchToDog();
  Do("handle/take");
  EXPECT_EQ(Cell(95), 10) << "the dog has the handle in his mouth";
  player.WalkTo(Vec2(Game()._boy->Position()));
  player.WaitFor(
      "the boy to reach for the handle", [&] { return player.Sees("player/other/dogGiveItem/tips"); }, 5);
  player.Wait(0.4f);
  player.hands().UseHint(player.Thing("player/other/dogGiveItem/tips"));
  player.WaitFor(
      "the handle to change hands", [&] { return Item(101) == state::kInBag; }, 5);
  player.WaitUntilFree();
  GiveAndWait("winch", 101);
  EXPECT_EQ(Item(101), state::kUsed);

  player.Use("dial");
  player.hands().Hold(player.Thing("scene/winchLook/left"), 0.5f);
  player.Wait(0.4f);
  EXPECT_EQ(Cell(152), 0) << "swung wider, the bridge is further from shut";
  EXPECT_LT(Cell(148), 360);
  EXPECT_GT(Cell(148), 300);
  const auto needle = [&] { return std::remainder(player.Thing("scene/winchNeedle").LocalAngle(), 360.f); };
  EXPECT_NEAR(needle(), 360 - Cell(148), 1) << "the winch's needle out in the scene leans left with the dial";
  player.hands().Hold(player.Thing("scene/winchLook/right"), 2.5f);
  player.WaitFor(
      "the bolt", [&] { return Cell(153) == 1; }, 3);
  EXPECT_EQ(Cell(148), 40) << "the dial stops at the end of its travel";
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/winchLook")) << "the winch's face closes once the bridge is bolted";
  EXPECT_NEAR(needle(), -40, 1) << "and its needle stands in the green";

  player.WalkTo({1.2f, -3.7f});
  player.WaitFor(
      "the way over", [&] { return player.Sees("scene/to54/hint"); }, 5);
  player.Wait(0.8f);
  player.hands().UseHint(player.Thing("scene/to54/hint"));
  player.Wait(1.6f);
  EXPECT_LT(glm::distance(Vec2(Game()._dog->Position()), Vec2(Game()._boy->Position())), 1.5f)
      << "the dog is in the boy's arms";
  player.Snap("carried over the bridge");
  player.ArriveIn("54");
  EXPECT_EQ(Game()._dogNowScene, "54") << "the dog was carried over";

  // The long mirror shows the two of them, a little further off, and they touch nothing there.
  const Object& reflections = player.Thing("scene/reflections");
  ASSERT_EQ(reflections.ChildCount(), 3);
  EXPECT_NEAR(reflections.Child(1).Position().x, Game()._boy->Position().x, 0.01f);
  EXPECT_NEAR(reflections.Child(1).Position().y, Game()._boy->Position().y + 1.8f, 0.01f);
  EXPECT_NEAR(reflections.Child(2).Position().x, Game()._dog->Position().x, 0.01f);
  EXPECT_FALSE(reflections.Child(1).Get<CircleCollider>().IsEnabled());

  // The hall of mirrors: a layout is drawn on the first visit, and three of the Marvellos know it.
  const int layout = Cell(161);
  ASSERT_GE(layout, 1);
  ASSERT_LE(layout, 4);
  constexpr std::array<std::array<int, 5>, 4> kLayouts{
      {{0, 1, 2, 3, 2}, {1, 0, 3, 2, 0}, {2, 3, 1, 0, 3}, {3, 1, 2, 0, 1}}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Cell(162 + i), kLayouts[layout - 1][i]) << "cell " << 162 + i;
  constexpr std::array<int, 4> kCupTeller{0, 2, 4, 3};
  const int teller = kCupTeller[layout - 1];
  EXPECT_EQ(
      player.Thing(fmt::format("scene/marvello{}/m{}/words", teller, teller)).Get<interface::showChat>()._num,
      fmt::format("newMagician54_5_{}_1", layout));
  const int ball = Cell(162), real_door = Cell(164);

  PlayCups((ball + 1) % 4);
  EXPECT_EQ(Cell(168), 0) << "the wrong cup wins nothing";
  EXPECT_EQ(Item(96), 0);
  PlayCups(ball);
  EXPECT_EQ(Cell(168), 1);
  EXPECT_EQ(Item(96), state::kInBag) << "the violet glass";
  EXPECT_EQ(Item(77), state::kInBag) << "the torch";

  const int false_door = real_door % 3 + 1;
  Do(fmt::format("door{}", real_door));
  EXPECT_EQ(Cell(167), 0) << "without the torch no door can be told from a mirror";

  GiveAndWait("bracket", 77);
  EXPECT_EQ(Cell(231), 1) << "lit from the lantern";
  EXPECT_EQ(Item(0), state::kInBag) << "the lantern stays in the bag";
  player.WaitFor("smoke from the torch", [&] {
    for (const Object& puff : player.Thing("scene/torchSmoke").Children())
      if (puff.IsActive()) return true;
    return false;
  });

  EXPECT_FALSE(SmokeDriftsInto(false_door)) << "a mirror lets no draught through";
  EXPECT_TRUE(SmokeDriftsInto(real_door)) << "the smoke finds the real door";
  player.Snap("smoke drawn into the real door");

  Do(fmt::format("door{}", false_door));
  EXPECT_EQ(Cell(167), 0) << "a false door only bumps his nose";
  Do(fmt::format("door{}", real_door));
  EXPECT_EQ(Cell(167), 1);
  EXPECT_EQ(Cell(231), 2) << "the torch is left in its bracket";
  // Found, the real door is the way on to the games cabinet.
  player.Use(fmt::format("door{}", real_door));
  player.ArriveIn("56");
}

INSTANTIATE_TEST_SUITE_P(Ways, PavilionPlayed,
                         testing::Values(walkthrough::kMouseWay, walkthrough::kTouchWay),
                         walkthrough::NameOfWay);

// The hall of mirrors sets its layout again as it is built, and saves; the characters must come back where
// they stood, not where they wait before the scene has placed them.
TEST_F(Pavilion, ASaveInTheHallOfMirrorsBringsTheCharactersBackWhereTheyStood) {
  Arrive("54");
  player.WalkTo({-2.5f, -4.2f});
  player.Wait(2);  // until the dog has caught up
  const Vec2 boy = Game()._boy->Position(), dog = Game()._dog->Position();
  player.SaveInSlot(1);
  player.LoadSlot(1);
  player.ArriveIn("54");
  player.Wait(1.5f);
  EXPECT_LT(glm::distance(Vec2(Game()._boy->Position()), boy), 0.3f);
  EXPECT_LT(glm::distance(Vec2(Game()._dog->Position()), dog), 0.3f);
  player.LeaveToTitle();
  player.ContinueGame();
  player.ArriveIn("54");
  EXPECT_LT(glm::distance(Vec2(Game()._boy->Position()), boy), 0.3f) << "and so does the game's own save";
  EXPECT_LT(glm::distance(Vec2(Game()._dog->Position()), dog), 0.3f);
}

// In the manager's office the dog hops into the chair behind the desk, drawn between the two, and comes down
// again to walk on as before.
TEST_F(Pavilion, TheDogSitsInTheManagersChairBehindTheDesk) {
  Arrive("22");
  player.SwitchToDog();
  player.StartUsing("managersChair");
  player.WaitFor(
      "the dog up on the seat", [] { return Game()._dog->Position().y > -2.4f; }, 5);
  player.Wait(0.2f);
  const auto figure = []() -> SpriteRenderer& {
    return Game()._dog->Child("scale/body").Get<SpriteRenderer>();
  };
  const int chair = player.Thing("scene/chair").Get<SpriteRenderer>().order;
  const int desk = player.Thing("scene/desk").Get<SpriteRenderer>().order;
  EXPECT_EQ(figure().layer, Layer::Default);
  EXPECT_GT(figure().order, chair) << "in front of the chair's back";
  EXPECT_LT(figure().order, desk) << "and behind the desk";
  player.Snap("the dog in the manager's chair");
  player.WaitUntilFree();
  EXPECT_LT(Game()._dog->Position().y, -3.45f) << "back on the floor";
  EXPECT_EQ(figure().layer, Layer::kActor);
  player.WalkTo({-4, -4.2f});
  player.Wait(2);
  EXPECT_GT(figure().order, desk) << "and sorted by his feet again";
}

}  // namespace
