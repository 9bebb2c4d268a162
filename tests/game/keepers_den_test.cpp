// The keeper's den of the Lighthouse: the maze game on his television, played with the keyboard, the keys
// of a phone's screen and a pad.

#include <set>

#include "barnacle_maze.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "game/interface/speech_bubble.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::Maze;

TEST_F(Maze, IsWonPastABootAndTheRockAndPrintsTheScoreCard) {
  Arrive("88");
  // The stairs say that he needs the password; he turns to the set while the line is still up.
  Use("to89");
  StartTheGame();
  Snap("maze");
  EXPECT_EQ(PearlsShown(), 9);
  WalkToTheColumn();
  Shoot();
  ASSERT_TRUE(Boot("column").IsAlive());
  EXPECT_TRUE(stage["scene/game/world/boots/column/boot/dents/dent1"].IsActive())
      << "a boot that walks on after a hit shows that it was hit";
  EXPECT_FALSE(stage["scene/game/world/boots/column/boot/dents/dent2"].IsActive());
  while (Boot("column").IsAlive() && PearlsShown() > 3) Shoot();
  ASSERT_FALSE(Boot("column").IsAlive()) << "three pearls stop a boot";
  EXPECT_FALSE(stage["scene/game/world/boots/column/boot/dents/dent1"].IsActive())
      << "it fades with its marks";
  EXPECT_EQ(PearlsShown(), 6);

  ASSERT_TRUE(HoldKeyUntil('w', [&] { return At().y > 7; }));
  HoldKeyUntil(
      'a', [&] { return At().x < -0.35f; }, 3);
  HoldKeyUntil(
      's', [&] { return At().y < 4.3f; }, 3);
  HoldKeyUntil(
      'a', [&] { return At().x < -0.35f; }, 1);
  ASSERT_GT(At().x, -0.6f) << "the rock is in the way";
  Snap("maze rock");
  for (int shot = 0; shot < 4; ++shot) Shoot();
  EXPECT_EQ(stage["scene/game/world/s88_rock"].Get<Animator>().State(), "4");
  EXPECT_EQ(PearlsShown(), 2);

  // Past the rock while the guard is at the far end of his beat, and on to the chest.
  ASSERT_TRUE(stage.RunUntil([&] { return Boot("guard").Self().LocalPosition().y > 6.5f; }, 15));
  HoldKeyUntil(
      'a', [&] { return !stage["scene/game/world/chest"].IsActive(); }, 5);
  EXPECT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/won"].IsActive(); }, 1))
      << "the chest says so";
  Snap("maze won");
  // Back in the den, the set prints the card and he reads it out: the line from before the game is gone.
  const Object& bubble = stage["scene/conversation/bubble"];
  std::set<std::string> said;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    stage.Frames(1);
    if (!bubble.IsActive() || bubble.ChildCount() == 0) continue;
    const Label& words = bubble.Child(0).Child(0).Child("Text").Get<Label>();
    if (!words.visible || words.color.a == 0 || words.text.empty()) continue;
    const std::string& line = bubble.Get<interface::showChat>()._num;
    said.insert(line);
    EXPECT_TRUE(Game()._array_chat.Last(line, "").starts_with(words.text))
        << "line " << line << " shows " << words.text;
  }
  EXPECT_EQ(said, (std::set<std::string>{"8807", "8809"}));
  ASSERT_EQ(Game()._save_items[118], kInBag);
  EXPECT_EQ(Game()._save_scene[265], 1);
  EXPECT_FALSE(stage["scene/game"].IsActive());

  Use("television");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game"].IsActive(); }, 5));
  EXPECT_TRUE(stage["scene/game/world/chest"].IsActive()) << "another game can be won too";
  EXPECT_FALSE(stage["scene/game/camera/won"].IsActive());
  stage.Run(1.2f);
  TapKey(key::kEscape, 0.5f);

  Use("to89");
  EXPECT_TRUE(IsFreeIn("89"));
}

TEST_F(Maze, ABootCatchesHimAndTheGameStartsAgainWithNinePearls) {
  Open();
  Shoot();
  Shoot();
  EXPECT_EQ(PearlsShown(), 7);
  // Straight up into the hall, where a boot walks to and fro, and wait there.
  HoldKeyUntil(
      'w', [&] { return At().y > 2; }, 4);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/dead"].IsActive(); }, 20));
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
  EXPECT_NEAR(At().y, -1.45f, 0.01f) << "back at the entrance";
  EXPECT_EQ(Game()._save_scene[265], 0);
  // Too early to start: the press is heard, and taken for nothing, now or later.
  Key(key::kSpace, true);
  EXPECT_TRUE(stage["scene/game/sounds/notYet"].Get<AudioSource>().IsPlaying());
  Key(key::kSpace, false);
  stage.Run(1.2f);
  EXPECT_TRUE(stage["scene/game/camera/start"].IsActive());
  // A second press while it fades in fires nothing once the game is on.
  TapKey(key::kSpace, 0.5f);
  TapKey(key::kSpace, 1.8f);
  EXPECT_EQ(PearlsShown(), 9);

  TapKey(key::kEscape, 0.5f);
  EXPECT_FALSE(stage["scene/game"].IsActive()) << "Escape leaves the game";
  EXPECT_TRUE(IsFreeIn("88"));
  Use("to89");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "88") << "not without the password";
  Use("to79");
  EXPECT_TRUE(IsFreeIn("79")) << "the way back is always open";
}

struct MazeOnAPhone : Maze {
  MazeOnAPhone() : Maze([](Environment& environment) { environment.platform = Platform::kAndroid; }) {}
};

TEST_F(MazeOnAPhone, IsPlayedWithTheKeysOnTheScreen) {
  Arrive("88");
  Use("television");
  Object& keys = stage["scene/game/camera/touchKeys/keys"];
  ASSERT_TRUE(stage.RunUntil([&] { return keys.IsActive(); }, 5)) << "a phone shows its keys";
  EXPECT_TRUE(stage["scene/game/camera/start/words/help/touch"].IsActive());
  EXPECT_FALSE(stage["scene/game/camera/start/words/help/keys"].IsActive());
  stage.Run(1.2f);
  Click("scene/game/camera/touchKeys/keys/ok", 2.3f);
  ASSERT_FALSE(stage["scene/game/camera/start"].IsActive());

  // The figure walks while the key is held, and stops when it is let go.
  Input& input = Shared<Input>();
  input.Inject(event::Touch{0, PressPointOf(keys.Child("up")).value(), true});
  stage.Run(0.4f);
  input.Inject(event::Touch{0, PressPointOf(keys.Child("up")).value(), false});
  stage.Run(0.1f);
  const float reached = At().y;
  EXPECT_GT(reached, -1.2f);
  stage.Run(0.5f);
  EXPECT_NEAR(At().y, reached, 0.05f);

  Click("scene/game/camera/close");
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("88"));
}

TEST_F(Maze, IsPlayedWithThePadToo) {
  Arrive("88");
  Use("television");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
  stage.Run(1.2f);
  const auto pad = [&](int button) {
    Shared<Input>().Inject(event::PadButton{button, true});
    stage.Frames(2);
    Shared<Input>().Inject(event::PadButton{button, false});
    stage.Run(0.2f);
  };
  testing_support::Perform(stage, {event::PadAdded{}});
  pad(0);
  stage.Run(2.3f);
  ASSERT_EQ(Game()._controlType, kPad);
  ASSERT_FALSE(stage["scene/game/camera/start"].IsActive()) << "A starts the game";
  EXPECT_FALSE(stage["scene/game/camera/touchKeys/keys"].IsActive());

  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 1});
  stage.Run(0.4f);
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 0});
  stage.Run(0.1f);
  EXPECT_GT(At().y, -1.2f) << "the stick walks him";
  pad(0);
  stage.Run(0.6f);
  EXPECT_EQ(PearlsShown(), 8) << "A shoots";
  pad(1);
  stage.Run(0.3f);
  EXPECT_FALSE(stage["scene/game"].IsActive()) << "B leaves";
}

}  // namespace
