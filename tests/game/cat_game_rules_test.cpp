// The cat game's rules as the player meets them: where it starts, what it says when a run ends, and that a
// slow machine plays the same game.

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "cat_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/text/label.h"
#include "pavilion_end.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::CatPlayer;
using testing_support::Key;
using testing_support::PavilionEnd;

/// Where the cabinet's joystick is drawn, found as a player's eye finds it: the red knob on the cabinet in
/// the middle of the screen. In screen points, from the bottom left.
std::optional<Vec2> JoystickSeen() {
  const Picture seen = Snapshot();
  Vec2 sum{0};
  int found = 0;
  for (int y = seen.size.y * 4 / 10; y < seen.size.y * 65 / 100; ++y) {
    for (int x = seen.size.x * 4 / 10; x < seen.size.x * 55 / 100; ++x) {
      const Color pixel = seen.At(x, y);
      if (pixel.r > 0.7f && pixel.g < 0.35f && pixel.b < 0.45f) sum += Vec2(x, seen.size.y - 1 - y), ++found;
    }
  }
  if (found == 0) return std::nullopt;
  return sum / static_cast<float>(found);
}

TEST_F(PavilionEnd, TheJoystickStartsTheCatGame) {
  Arrive("56");
  const std::optional<Vec2> joystick = JoystickSeen();
  ASSERT_TRUE(joystick) << "a red knob is drawn on the cabinet";
  // Up at the cabinet, the player presses the joystick, and the game comes up on its screen.
  ClickAt(CurrentView().ToScreen(Vec2(CurrentView().ToWorld(*joystick).x, -3.9f)), 3);
  ASSERT_TRUE(IsFreeIn("56"));
  ClickAt(*joystick, 0.5f);
  EXPECT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7))
      << "the joystick has no say";
}

// Whatever ends a run, the game's screen says what it was, and the next run starts with it still there to
// read.
TEST_F(PavilionEnd, TheCatGameSaysWhatEndedARun) {
  Arrive("56");
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
  stage.Run(1.2f);
  struct Mishap {
    const char* what;
    Vec2 from;
    bool runs;
    const char* says;
  };
  for (const auto& [what, from, runs, says] :
       {Mishap{"edge", {-4.8f, -1.3f}, true, "Fell between the roofs!"},
        Mishap{"spikes", {14.9f, -1.3f}, true, "Ouch, spikes!"},
        Mishap{"shell", {24.6f, -1.2f}, false, "Hit by a cannonball!"}}) {
    SCOPED_TRACE(what);
    Object& cat = stage["scene/game/s56_cat"];
    cat.MoveTo(from);
    Key('d', runs);
    const auto said = [&] {
      for (const Object& words : stage["scene/game/camera/screen/why"].Children())
        if (words.IsActive()) return words.Get<Label>().text;
      return std::string();
    };
    ASSERT_TRUE(stage.RunUntil([&] { return !said().empty(); }, 6));
    Key('d', false);
    EXPECT_EQ(said(), says);
    ASSERT_TRUE(stage.RunUntil([&] { return cat.Position().x < -4; }, 3)) << "the run starts again";
    stage.Run(0.5f);
    EXPECT_EQ(said(), says) << "still there as the new run begins";
    stage.Run(2.5f);
    EXPECT_EQ(said(), "") << "and gone once it has been read";
  }
}

// On a slow machine the frames are long, and the game must still be the one played at sixty frames a
// second: the same run to the end, the same jumps clearing the same gaps, the cat at the same place on the
// screen.
TEST_F(PavilionEnd, TheCatGameIsTheSameAtTwentyThirtyAndSixtyFramesASecond) {
  Arrive("56");
  std::vector<std::string> clocks;
  std::vector<float> nearest, furthest;
  for (const float frame : {kFixedStep, 1.f / 30, 1.f / 20}) {
    SCOPED_TRACE(fmt::format("{:.0f} frames a second", 1 / frame));
    ASSERT_TRUE(IsFreeIn("56"));
    Use("play");
    ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
    stage.Run(1.2f);
    Game()._save_scene[173] = 0;
    // Where the cat is drawn across the game's screen, from its left edge to its right, as it runs.
    Camera& camera = stage["scene/game/camera"].Get<Camera>();
    float least = 1, most = 0, last = -100;
    int tries = 1;
    const auto watch = [&](const Object& cat) {
      const float x = cat.Position().x;
      tries += x < last - 1;
      last = x;
      if (x < -2 || x > 24) return;
      const float across = camera.WorldToScreen(Vec2(cat.Position())).x / camera.GetView().screen.x;
      least = std::min(least, across), most = std::max(most, across);
    };
    CatPlayer{.frame = frame, .watch = watch}.Play(stage, 40);
    ASSERT_EQ(Game()._save_scene[173], 2) << "the cat never got home";
    EXPECT_EQ(tries, 1) << "a run that clears every jump at sixty frames clears them all";
    EXPECT_GT(least, 0.3f) << "the camera keeps the cat in the left half, with the roofs ahead in sight";
    EXPECT_LT(most, 0.45f);
    nearest.push_back(least), furthest.push_back(most);
    EXPECT_NEAR(least, nearest.front(), 0.005f) << "the camera trails the cat by as much";
    EXPECT_NEAR(most, furthest.front(), 0.005f);
    clocks.push_back(stage["scene/game/camera/screen/minute"].Get<Label>().text + ":" +
                     stage["scene/game/camera/screen/second"].Get<Label>().text);
    ASSERT_TRUE(stage.RunUntil([&] { return !stage["scene/game"].IsActive(); }, 8));
  }
  EXPECT_THAT(clocks, testing::Each(clocks.front())) << "the run takes as long on the clock";
}

}  // namespace
