// The templates that scenes are made of, each played in a small scene of its own.

#include "engine/animation/animator.h"
#include "game/state/named_cells.h"
#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;
using namespace std::string_literals;

// Builds small scenes from inline text, works them through clicks, pad events or by showing an
// object directly, and checks the saved cells against what is on the screen. Nothing moves unless
// the stage runs frames, so the checks either wait for a condition or follow a fixed stretch of
// time. The fetch test starts its scene anew in each pass, while the close-up test uses one scene
// twice and so needs the first closing to leave it ready for the second.
struct Templates : Playing {};

TEST_F(Templates, TheDogFetchesWhatTheBoyCannotReachAndHandsItOver) {
  for (const bool dog_comes : {true, false}) {
    SCOPED_TRACE(dog_comes ? "the dog comes to the boy" : "the boy goes to the dog");
    StartInPlace(R"(
    - {use: fetch, name: book, item: 90, carried: 8, picture: "UI/itemsIcon#90", at: [5, -4.2], say: [5]}
    - {name: joins, at: [2, -3.9], with: [dogShow]}
)");
    ASSERT_TRUE(Game().IsDogInParty());
    EXPECT_TRUE(Sees("scene/book/while/holds/while/fails/picture"));

    Use("book/tooHard");
    EXPECT_TRUE(stage.RunUntil([&] { return Sees("scene/conversation/bubble"); }, 3))
        << "the boy says he cannot";
    // The boy's failed try may only speak: the cell has to stay 0 until the dog takes the thing.
    EXPECT_EQ(Game()._save_scene[state::cell::kCarried], 0);

    Click("Canvas/headIcon/dog");
    ASSERT_FALSE(Game().IsBoyPlaying());
    Use("book/take");
    // The 8 is the template's `carried` value, and the same number names the picture in the dog's
    // mouth below.
    ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[state::cell::kCarried] == 8; }, 5));
    EXPECT_TRUE(stage.RunUntil([&] { return !Sees("scene/book/while/holds/while/fails/picture"); }, 1))
        << "it is in his mouth";
    EXPECT_TRUE(stage.RunUntil([&] { return Sees("dog/scale/body/head/items/8"); }, 1));

    if (dog_comes) {
      WalkTo(Game()._boy->Position().x + 1);
    } else {
      // The dog is still the one being played, so the boy has to be chosen before he can walk to
      // her side.
      Click("Canvas/headIcon/boy");
      WalkTo(Game()._dog->Position().x - 1.5f);
    }
    Click("player/other/dogGiveItem/tips");
    ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[90] == state::kInBag; }, 3));
    // Control must come back to the boy even in the pass where the dog was being played at the
    // click.
    EXPECT_TRUE(stage.RunUntil([] { return Game().IsBoyPlaying() && Game()._playerCanMove(); }, 5));
    EXPECT_EQ(Game()._save_scene[state::cell::kCarried], 0);
    EXPECT_FALSE(Sees("dog/scale/body/head/items/8"));
    EXPECT_FALSE(Sees("scene/book/take/hint"));
  }
}

TEST_F(Templates, ACloseUpHoldsTheCharactersUntilItsKnobOrThePadClosesIt) {
  StartInPlace(R"(
    - {use: closeUp, name: caseView, things: [{name: plate, image: "UI/closeUp#knob", at: [0, 0]}]}
)");
  for (const bool by_pad : {false, true}) {
    SCOPED_TRACE(by_pad ? "pad" : "knob");
    stage["scene/caseView"].Show();
    stage.Run(0.5f);
    EXPECT_TRUE(Game()._bigPicOpen);
    EXPECT_FALSE(Game()._playerCanMove());
    if (by_pad) {
      Shared<Input>().Inject(event::PadAdded{});
      Shared<Input>().Inject(event::PadButton{1, true});
      Shared<Input>().Inject(event::PadButton{1, false});
      stage.Run(0.3f);
    } else {
      Click("scene/caseView/close");
    }
    EXPECT_FALSE(Sees("scene/caseView"));
    EXPECT_FALSE(Game()._bigPicOpen);
    EXPECT_TRUE(IsFree());
  }
}

TEST_F(Templates, AnActLeavesAPoseThatWalkingWouldEndButNotOneThatItKeeps) {
  StartInPlace(R"(
    - {use: act, name: cut, boy: cut, dog: sit, lasts: 1, saves: false, then: [../talk]}
    - {use: act, name: talk, say: [107], lasts: 2, saves: false}
    - {use: act, name: kneel, boy: squatStand, stays: true, lasts: 1, saves: false}
    - {use: act, name: carry, boy: carry, lasts: 1, saves: false}
)");
  const auto state_of = [](const Object& actor) { return actor.Get<Animator>().State(); };
  stage["scene/cut"].Show();
  stage.Run(0.5f);
  EXPECT_EQ(state_of(*Game()._boy), "cut");
  EXPECT_EQ(state_of(*Game()._dog), "sit");
  // By now 1.3 seconds have run: past the one second of `cut`, but well inside the two of `talk`
  // that it starts.
  stage.Run(0.8f);
  ASSERT_TRUE(Sees("scene/talk"));
  EXPECT_EQ(state_of(*Game()._boy), "stand") << "he gets up for the talk that follows";
  EXPECT_EQ(state_of(*Game()._dog), "stand");
  ASSERT_TRUE(IsFree());

  // Only `kneel` says `stays`; `carry` has to keep its pose without it.
  for (const auto& [act, pose] : {std::pair{"kneel", "squatStand"}, std::pair{"carry", "carry"}}) {
    SCOPED_TRACE(act);
    stage["scene/"s + act].Show();
    ASSERT_TRUE(IsFree());
    EXPECT_EQ(state_of(*Game()._boy), pose);
  }
}

}  // namespace
