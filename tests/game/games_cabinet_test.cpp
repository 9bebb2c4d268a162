// The cat game in the Pavilion's games cabinet, played with the keyboard, a phone's keys and a pad; and the
// glass that the dog fetches once it is won.

#include <string>

#include "cat_player.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "pavilion_end.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::PavilionEnd;

using testing_support::CatPlayer;
using testing_support::Key;
using testing_support::WinTheCatGame;

// One playthrough from the shut door to the open one: a failed run, a game left halfway, a game
// won, and the glass fetched. The same Use("to57") is refused at the start and let through at the
// end, with item 94 in the bag making the difference.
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
  // The key is held for 1.8 s, long enough to reach the gap, and the second after it leaves time
  // for the fall and the return to the start.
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
  // Leaving halfway must not count as a win, which would put 2 in this cell.
  EXPECT_EQ(Game()._save_scene[173], 0);

  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
  stage.Run(1.2f);
  // "action" is the cabinet's own source inside the scene; any other name is looked up among the
  // children of the game object, where the chapter's tune is kept.
  const auto playing = [&](std::string_view track) {
    Object& source = track == "action" ? stage["scene/game/sounds/music"] : Game().Self().Child(track);
    return source.Get<AudioSource>().IsPlaying();
  };
  EXPECT_TRUE(playing("action"));
  EXPECT_FALSE(playing("pavilion")) << "the game brings its own music";
  const int tries = WinTheCatGame(stage, {});
  // The win is checked before the number of tries, since a small number says nothing about a game
  // that was not won.
  ASSERT_EQ(Game()._save_scene[173], 2) << "the cat never got home";
  EXPECT_LE(tries, 3) << "a player who jumps at the right places wins within a few tries";
  EXPECT_TRUE(stage["scene/game/camera/screen/won"].IsActive());
  ASSERT_TRUE(stage.RunUntil([&] { return !stage["scene/game"].IsActive(); }, 8));
  EXPECT_EQ(Game()._save_scene[309], 1);
  EXPECT_TRUE(stage.RunUntil([&] { return playing("pavilion"); }, 2)) << "the chapter's tune comes back";
  // The cabinet closes first and the glass drops afterwards, so cell 174 is waited for on its own.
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

// The platform goes in through the constructor, so that it is set in the environment the stage is
// built from, before any scene chooses which controls to show.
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

  // Makes a function that puts one finger down on a key or lifts it. The id and the key are
  // captured by value because the parameters are gone by the time the function is called. The
  // press point is looked up at each call, and value() throws if the key has none.
  const auto finger = [&](int id, const std::string& key) {
    return [&, id, key](bool down) {
      const std::string path = "scene/game/camera/controls/touch/" + key;
      Shared<Input>().Inject(event::Touch{id, PressPointOf(stage[path]).value(), down});
    };
  };
  // Two finger ids, so that the one on "right" can stay down while the other jumps.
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

// The button is held for two frames and left up for two, so that the press and the release are
// each seen and the next tap counts as a new press.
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
  // An ASSERT that fails here ends only this helper, not the test that called it; there the wait
  // for the pad's controls is what stops the test. The stick stays pushed until the event with 0
  // lets it go.
  ASSERT_TRUE(stage.RunUntil([] { return Game()._boy->Position().x > -1; }, 5));
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, 0});
  stage.Run(0.8f);
  const Object* hint = &stage["scene/play/hint"];
  // The bumper is pressed only until the cabinet's hint is the chosen one, at most six times so
  // that the loop must end. The check below tells a hint that was found from presses that ran out.
  for (int press = 0; press < 6 && &*Game()._chooseTips != hint; ++press) TapPad(stage, kRightBumper);
  ASSERT_EQ(&*Game()._chooseTips, hint);
  TapPad(stage, kA);
}

TEST_F(PavilionEnd, TheCatRunsByTheStickAndTheGameIsLeftByB) {
  Arrive("56");
  Shared<Input>().Inject(event::PadAdded{});
  TapPad(stage, 2);
  // Everything after this is meant to be played as on a pad, so the test stops here if the tap has
  // not made it the control in use.
  ASSERT_EQ(Game()._controlType, kPad);

  OpenTheGameByPad(stage);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/pad"].IsActive(); }, 7));
  EXPECT_FALSE(stage["scene/game/camera/controls/touch"].IsActive()) << "no keys to press on the screen";
  stage.Run(1.2f);
  // The stick stands in for a held key, 1 while he runs and 0 when he stops. Jumping is on button
  // 0, the same A that opened the game.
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
  // Button 1 is B; one tap halfway through has to close the game and set the boy free, as Escape
  // does on the keyboard.
  TapPad(stage, 1);
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("56"));
}

}  // namespace
