// The cat game in the Pavilion's games cabinet, played with the keyboard, a phone's keys and a pad; and the
// glass that the dog fetches once it is won.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "pavilion_end.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::PavilionEnd;

void Key(int code, bool down) { Shared<Input>().Inject(event::Key{code, down}); }

/// A player of the cat game: runs right and jumps where the course asks for it, by the keyboard's D and W
/// unless told other hands.
struct CatPlayer {
  /// Where the cat takes off: before each gap, the trap, the step, the spikes.
  static constexpr std::array kTakeOffs{-3.4f, 1.55f,  4.45f,  6.75f, 9.05f,
                                        11.9f, 14.95f, 17.15f, 20.1f, 22.2f};

  std::function<void(bool)> run = [](bool held) { Key('d', held); };
  std::function<void(bool)> jump = [](bool held) { Key('w', held); };

  /// How long each frame lasts: a slow machine's are longer.
  float frame = kFixedStep;
  /// Told where the cat is, each frame.
  std::function<void(const Object&)> watch = [](const Object&) {};

  /// Plays until the game is won or `seconds` have passed; true when it was won.
  bool Play(testing_support::Stage& stage, float seconds) {
    Object& cat = stage["scene/game/s56_cat"];
    run(true);
    float last_x = -100;
    bool jumping = false;
    const auto looks = [&] {
      const float x = cat.Position().x;
      if (x < last_x - 1) last_x = -100;  // a new run
      bool now = std::ranges::any_of(kTakeOffs, [&](float at) { return last_x < at && x >= at; });
      // A shell coming at him.
      for (Object& shell : stage["scene/game/course/shells"].Children()) {
        const float ahead = shell.Position().x - x;
        if (shell.IsActive() && ahead > 0.25f && ahead < 1.3f && x > 23) now = true;
      }
      if (now != jumping) jump(jumping = now);
      last_x = x;
      watch(cat);
      return Game()._save_scene[173] == 2;
    };
    bool won = false;
    for (float left = seconds; !(won = looks()) && left > 0; left -= frame) stage.Frames(1, frame);
    run(false);
    if (jumping) jump(false);
    return won;
  }
};

/// Wins the cat game, in at most a few runs.
int WinTheCatGame(testing_support::Stage& stage, CatPlayer player) {
  int tries = 1;
  while (tries <= 4 && !player.Play(stage, 40)) ++tries;
  return tries;
}

TEST_F(PavilionEnd, TheCatCrossesTheRoofsAndTheDogFetchesTheGlass) {
  Arrive("56");

  Use("to57");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "56") << "the door ahead wants the green glass";

  // Running without a jump drops the cat into the first gap, and the run starts again at 00:00.
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
  EXPECT_TRUE(stage["scene/game/camera/controls/keys/help"].IsActive())
      << "the keyboard's controls are shown";
  EXPECT_FALSE(stage["scene/game/camera/controls/touch"].IsActive());
  stage.Run(1.2f);
  Key('d', true);
  stage.Run(1.8f);
  Key('d', false);
  stage.Run(1);
  EXPECT_LT(stage["scene/game/s56_cat"].Position().x, -4) << "back at the start";
  EXPECT_EQ(stage["scene/game/camera/screen/second"].Get<Label>().text, "00");

  // Escape leaves the game halfway, and the boy is free again.
  Key(key::kEscape, true);
  stage.Run(0.1f);
  Key(key::kEscape, false);
  EXPECT_FALSE(stage["scene/game"].IsActive());
  ASSERT_TRUE(IsFreeIn("56"));
  EXPECT_EQ(Game()._save_scene[173], 0);

  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
  stage.Run(1.2f);
  const auto playing = [&](std::string_view track) {
    Object& source = track == "action" ? stage["scene/game/sounds/music"] : Game().Self().Child(track);
    return source.Get<AudioSource>().IsPlaying();
  };
  EXPECT_TRUE(playing("action"));
  EXPECT_FALSE(playing("pavilion")) << "the game brings its own music";
  const int tries = WinTheCatGame(stage, {});
  ASSERT_EQ(Game()._save_scene[173], 2) << "the cat never got home";
  EXPECT_LE(tries, 3) << "a player who jumps at the right places wins within a few tries";
  EXPECT_TRUE(stage["scene/game/camera/screen/won"].IsActive());
  ASSERT_TRUE(stage.RunUntil([&] { return !stage["scene/game"].IsActive(); }, 8));
  EXPECT_EQ(Game()._save_scene[309], 1);
  EXPECT_TRUE(stage.RunUntil([&] { return playing("pavilion"); }, 2)) << "the chapter's tune comes back";
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[174] == 1; }, 3))
      << "the glass comes out of the chute";
  ASSERT_TRUE(IsFreeIn("56"));
  EXPECT_TRUE(stage["scene/glass/while/holds/while/fails/picture"].IsActive())
      << "the glass lies under the cabinet";

  Fetch("glass");
  EXPECT_EQ(Game()._save_items[94], kInBag);
  Use("to57");
  EXPECT_TRUE(IsFreeIn("57"));
}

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

struct PavilionEndOnAPhone : PavilionEnd {
  PavilionEndOnAPhone()
      : PavilionEnd([](Environment& environment) { environment.platform = Platform::kAndroid; }) {}
};

TEST_F(PavilionEndOnAPhone, TheCatRunsAndJumpsByTheCabinetsOwnKeys) {
  Arrive("56");
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/touch"].IsActive(); }, 7));
  EXPECT_FALSE(stage["scene/game/camera/controls/keys"].IsActive());
  stage.Run(1.2f);

  const auto finger = [&](int id, const std::string& key) {
    return [&, id, key](bool down) {
      const std::string path = "scene/game/camera/controls/touch/" + key;
      Shared<Input>().Inject(event::Touch{id, PressPointOf(stage[path]).value(), down});
    };
  };
  CatPlayer player{.run = finger(0, "right"), .jump = finger(1, "jump")};
  const int tries = WinTheCatGame(stage, player);
  ASSERT_EQ(Game()._save_scene[173], 2) << "the cat never got home";
  EXPECT_LE(tries, 3);

  // Played again, the game can be left by its knob halfway.
  ASSERT_TRUE(IsFreeIn("56"));
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/touch"].IsActive(); }, 7));
  stage.Run(1.2f);
  Click("scene/game/camera/controls/touch/exit");
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("56"));
}

void Pad(int button, bool down) { Shared<Input>().Inject(event::PadButton{button, down}); }

void TapPad(testing_support::Stage& stage, int button) {
  Pad(button, true);
  stage.Frames(2);
  Pad(button, false);
  stage.Frames(2);
}

/// Walks up to the cabinet with the stick and opens the game with the right bumper and A.
void OpenTheGameByPad(testing_support::Stage& stage) {
  constexpr int kA = 0, kRightBumper = 5;
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, 1});
  ASSERT_TRUE(stage.RunUntil([] { return Game()._boy->Position().x > -1; }, 5));
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, 0});
  stage.Run(0.8f);
  const Object* hint = &stage["scene/play/hint"];
  for (int press = 0; press < 6 && &*Game()._chooseTips != hint; ++press) TapPad(stage, kRightBumper);
  ASSERT_EQ(&*Game()._chooseTips, hint);
  TapPad(stage, kA);
}

TEST_F(PavilionEnd, TheCatRunsByTheStickAndTheGameIsLeftByB) {
  Arrive("56");
  Shared<Input>().Inject(event::PadAdded{});
  TapPad(stage, 2);
  ASSERT_EQ(Game()._controlType, kPad);

  OpenTheGameByPad(stage);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/pad"].IsActive(); }, 7));
  EXPECT_FALSE(stage["scene/game/camera/controls/touch"].IsActive()) << "no keys to press on the screen";
  stage.Run(1.2f);
  CatPlayer player{.run =
                       [](bool held) {
                         Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, held ? 1.f : 0.f});
                       },
                   .jump = [](bool held) { Pad(0, held); }};
  EXPECT_LE(WinTheCatGame(stage, player), 3);
  ASSERT_EQ(Game()._save_scene[173], 2);

  ASSERT_TRUE(IsFreeIn("56"));
  OpenTheGameByPad(stage);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/pad"].IsActive(); }, 7));
  stage.Run(1.2f);
  TapPad(stage, 1);
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("56"));
}

}  // namespace
