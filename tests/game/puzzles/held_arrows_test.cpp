// Arrows that work for as long as they are held, played with the mouse: a short press is a whole step, and
// a long one goes on for as long as it lasts.

#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "game/played_scene.h"

namespace {

using namespace engine;
using namespace state;

// Drives on-screen arrows with mouse events and compares a quick click with a press that lasts.
// Hold moves the mouse to the button, presses, lets the stage run and calls its callback before
// releasing, so checks in the callback see the control while it is still held. Each test sets
// saved values on arrival, opens its control, waits for it to appear and then measures a strip, a
// walker or a needle.
struct HeldArrows : testing_support::PlayedScene {
  void Hold(
      Object& button, float seconds, const std::function<void()>& meanwhile = [] {}) {
    testing_support::Perform(stage,
                             {event::MouseMove{PressPointOf(button).value()}, event::MouseButton{0, true}});
    stage.Run(seconds);
    meanwhile();
    testing_support::Perform(stage, {event::MouseButton{0, false}});
  }
};

/// The digit that sits in the middle of a strip's window, or -1 while none does.
int Reading(const Object& strip) {
  for (const Object& digit : strip.Children()) {
    // A digit is in the middle when its own offset cancels the strip's: strip at 2, digit at -2,
    // sum 0. A strip caught between two digits matches none and reads -1.
    if (std::abs(strip.LocalPosition().y + digit.LocalPosition().y) < 0.01f)
      return digit.Get<SpriteRenderer>().sprite.Name().back() - '0';
  }
  return -1;
}

TEST_F(HeldArrows, TheTrunksStripsTurnADigitAClickAndSettleAfterAHold) {
  ArriveWithTheDog("27", [] { Game()._save_scene[72] = 1; });
  Use("lock");
  const std::string lock = "scene/trunkLock/strips/w0/";
  ASSERT_TRUE(stage.RunUntil([&] { return stage[lock + "strip"].IsActive(); }, 3));
  const Object& strip = stage[lock + "strip"];
  stage.Run(0.5f);
  ASSERT_EQ(Reading(strip), 0);

  for (const int digit : {1, 2, 3}) {
    Click(lock + "arrows/up", 0.6f);
    EXPECT_EQ(Reading(strip), digit) << "each click turns one whole digit";
  }
  Click(lock + "arrows/down", 0.6f);
  EXPECT_EQ(Reading(strip), 2);

  Object& up = stage[lock + "arrows/up"];
  float midway = 0;
  Hold(up, 1.2f, [&] {
    EXPECT_LT(up.Get<SpriteRenderer>().color.r, 1) << "the held arrow shows that it is held";
    midway = strip.LocalPosition().y;
  });
  // The strip needs time to come to rest first, since Reading gives -1 while it is between digits.
  stage.Run(0.8f);
  const int after = Reading(strip);
  // The strip stood at 2 before the hold, so a single step would have ended at 3.
  EXPECT_GE(after, 4) << "held, it slid on past the next digit";
  EXPECT_GT(strip.LocalPosition().y, midway) << "and it came to rest ahead of where it was let go";
  EXPECT_FALSE(stage["scene/trunkLock/strips/slide"].IsActive()) << "at rest, it is silent";
}

TEST_F(HeldArrows, GlimTakesAStepAClickAndWalksOnWhileTheArrowIsHeld) {
  ArriveWithTheDog("90", [] {
    Game()._save_scene[271] = 1;
    Game()._save_items[123] = kUsed;
  });
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/drive"].IsActive(); }, 5));
  stage.Run(0.5f);
  const Object& glim = stage["scene/glim"];
  const float start = glim.Position().x;

  Click("scene/drive/right", 1);
  EXPECT_NEAR(glim.Position().x, start + 0.5f, 0.03f) << "a click walks him one step";
  Click("scene/drive/left", 1);
  EXPECT_NEAR(glim.Position().x, start, 0.03f);

  Object& right = stage["scene/drive/right"];
  Hold(right, 1.5f, [&] { EXPECT_TRUE(right.Child(1).IsShown()) << "the held key is drawn pressed"; });
  stage.Run(0.3f);
  // 1.5 seconds held carries him 1.5 units, three times the 0.5 of a click.
  EXPECT_NEAR(glim.Position().x, start + 1.5f, 0.1f) << "held, he walks for as long as the key is down";
}

}  // namespace

TEST_F(HeldArrows, TheWinchTurnsANotchAClickAndWindsOnWhileHeld) {
  ArriveWithTheDog("51", [] { Game()._save_items[101] = 2; });
  Use("dial");
  const Object& needle = stage["scene/winchLook/dial/needle"];
  ASSERT_TRUE(stage.RunUntil([&] { return needle.IsActive(); }, 3));
  stage.Run(0.5f);
  // Folds the angle into -180 to 180, so that 355 reads as -5.
  const auto angle = [&] { return std::remainder(needle.LocalAngle(), 360.f); };
  const float from = angle();
  Click("scene/winchLook/right", 0.3f);
  const float notch = angle() - from;
  EXPECT_GE(notch, 4) << "a click turns the needle a notch that counts";
  EXPECT_LE(notch, 6) << "and no more than a notch, so that the green can be stopped in";
  Hold(stage["scene/winchLook/right"], 0.3f);
  // Taking off both the start and the first notch leaves only what the hold added.
  EXPECT_GT(angle() - from - notch, 10) << "held, it winds on";
}
