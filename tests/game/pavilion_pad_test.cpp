// The close-ups of the Pavilion that a pad works: the fortune machine, the winch and the Marvellos' cups.

#include "engine/input/input.h"
#include "pavilion.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;
using testing_support::Pavilion;

struct PavilionByPad : Pavilion {
  PavilionByPad() : Pavilion(walkthrough::MakePad()) {}

  /// The game turns to the pad once its stick is pushed up or down, as on the title.
  void ArriveByPad(
      const std::string& scene, const std::function<void()>& before = [] {}) {
    Arrive(scene, before);
    testing_support::Perform(player.stage(), {event::PadMove{PadAxis::kLeftY, 1}});
    player.Wait(0.1f);
    testing_support::Perform(player.stage(), {event::PadMove{PadAxis::kLeftY, 0}});
    player.Wait(0.3f);
    ASSERT_TRUE(Game().UsesPad());
  }

  void Stick(float x, float seconds) {
    testing_support::Perform(player.stage(), {event::PadMove{PadAxis::kLeftX, x}});
    player.Wait(seconds);
    testing_support::Perform(player.stage(), {event::PadMove{PadAxis::kLeftX, 0}});
    player.Wait(0.3f);
  }
  void Tap(int button) {
    testing_support::Perform(player.stage(), {event::PadButton{button, true}});
    player.Wait(0.05f);
    testing_support::Perform(player.stage(), {event::PadButton{button, false}});
    player.Wait(0.3f);
  }
  static constexpr int kA = 0, kB = 1;
};

TEST_F(PavilionByPad, TheAnswerAndTheDial) {
  ArriveByPad("50");
  player.Use("machine");
  EXPECT_FALSE(player.Sees("scene/pointer/button")) << "a pad needs no keys on the screen";
  Tap(kB);
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/pointer")) << "B leaves the machine as it is";
  player.Use("machine");
  Stick(1, 0.2f);
  Tap(kA);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(149), 1);
  EXPECT_EQ(Item(93), state::kInBag);

  ArriveByPad("51", [&] { Game()._save_items[101] = state::kUsed; });
  player.Use("dial");
  Stick(-1, 0.3f);
  EXPECT_EQ(Cell(153), 0);
  Tap(kB);
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/winchLook")) << "B leaves the winch half wound";
  const int left_at = Cell(148);
  EXPECT_GT(left_at, 300) << "and the dial stays where it was left";
  player.Use("dial");
  Stick(1, 2.5f);
  player.WaitFor(
      "the bolt", [&] { return Cell(153) == 1; }, 3);
  player.WaitUntilFree();
}

// In a game of its own: a program started three times over in one test reads each press three times.
TEST_F(PavilionByPad, TheCups) {
  ArriveByPad("54");
  const int ball = Cell(162);
  player.Use("cups");
  player.Wait(4);
  Tap(kB);
  player.WaitUntilFree(3);
  EXPECT_FALSE(player.Sees("scene/cupGame")) << "the shuffle can be left half way, and the boy walks again";
  player.Use("cups");
  player.WaitFor(
      "the shuffle to end", [&] { return player.Sees("scene/cupGame/arrow"); }, 20);
  for (int cup = 0; cup < ball; ++cup) Stick(1, 0.1f);
  Tap(kA);
  player.WaitFor(
      "the cups to close", [&] { return !player.Sees("scene/cupGame"); }, 6);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(168), 1) << "the stick chose the cup that the ball is under";
}

}  // namespace
