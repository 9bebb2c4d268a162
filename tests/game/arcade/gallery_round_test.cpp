// A round in the balloon gallery, played with the mouse: what the arrows do, where a number that is hit goes,
// and what the booth shows after.

#include "engine/graphics/sprite_renderer.h"
#include "game/interface/speech_bubble.h"
#include "game/played_scene.h"

namespace {

using namespace engine;
using namespace state;

// Reaches the gallery as a player does, by using the gun in scene "28", and then works it through
// clicks on its keys. StepTo and Fire rely on the gallery being open, which SetUp makes sure of by
// waiting for the cross-hair.
struct Gallery : testing_support::PlayedScene {
  const std::string game = "scene/gallery/game/";

  void SetUp() override {
    // Slot 97 is set by the function handed to the arrival, ahead of the gun being used.
    ArriveWithTheDog("28", [] { Game()._save_scene[97] = 1; });
    Use("gun");
    ASSERT_TRUE(stage.RunUntil([&] { return stage[game + "aim"].IsActive(); }, 3));
    stage.Run(0.5f);
  }

  Vec2 Aim() { return stage[game + "aim"].Position(); }

  /// Short presses of the arrows, until the cross-hair is within a step of the point.
  void StepTo(Vec2 point) {
    for (int press = 0; press < 60; ++press) {
      const Vec2 off = point - Aim();
      // A short press moves the cross-hair about 0.35, and the accepted band is 0.6 wide, so the
      // steps cannot keep jumping over it. The horizontal distance is closed first, then the
      // vertical one.
      if (std::abs(off.x) < 0.3f && std::abs(off.y) < 0.3f) return;
      const bool across = std::abs(off.x) >= 0.3f;
      Click(game + (across ? (off.x > 0 ? "right" : "left") : (off.y > 0 ? "up" : "down")), 0.1f);
    }
    FAIL() << "the arrows never brought the cross-hair there";
  }

  // The 1.3 s are longer than the 1.1 s from one shot to the next, so several calls in a row each
  // fire.
  void Fire() { Click(game + "shot", 1.3f); }

  /// The balloon that carries the digit of a colour, and its index.
  int NumberedBalloon(const std::string& colour) {
    const Object& balloons = stage[game + "balloons"];
    for (int n = 0; n < balloons.ChildCount(); ++n) {
      const Object& body = balloons.Child(n).Child(0);
      if (body.Child(1).IsShown() && body.Get<SpriteRenderer>().sprite.Name() == "28_gallery#b_" + colour)
        return n;
    }
    ADD_FAILURE() << "no " << colour << " balloon shows a digit";
    return 0;
  }

  std::string Picture(const std::string& path) { return stage[path].Get<SpriteRenderer>().sprite.Name(); }

  // Waits up to 4 s for the bubble to show this very line, so another line that is still up does
  // not fail the check at once.
  bool Says(const char* line) {
    const Object& bubble = stage["scene/conversation/bubble"];
    return stage.RunUntil([&] { return bubble.IsActive() && bubble.Get<interface::showChat>()._num == line; },
                          4);
  }
};

TEST_F(Gallery, AShortPressIsAStepAndAHeldArrowGoesOnGreyedWhileItIsHeld) {
  EXPECT_TRUE(Says("2812")) << "Dot says how to play as the gallery opens";
  const Vec2 start = Aim();
  Click(game + "left", 0.2f);
  EXPECT_NEAR(Aim().x, start.x - 0.35f, 0.02f);
  EXPECT_NEAR(Aim().y, start.y, 1e-4f);

  Object& up = stage[game + "up"];
  const Vec2 point = PressPointOf(up).value();
  // The pointer is moved first, so that the press lands on the arrow. The button stays down until
  // it is released further on.
  testing_support::Perform(stage, {event::MouseMove{point}, event::MouseButton{0, true}});
  stage.Run(0.4f);
  EXPECT_LT(up.Get<SpriteRenderer>().color.r, 1) << "the held arrow shows that it is held";
  const float midway = Aim().y;
  // More than 1 in 0.4 s is well beyond a single step of 0.35, so the arrow is repeating.
  EXPECT_GT(midway, start.y + 1);
  stage.Run(0.2f);
  EXPECT_GT(Aim().y, midway) << "and the cross-hair goes on while it is";
  testing_support::Perform(stage, {event::MouseButton{0, false}});
  stage.Run(0.1f);
  EXPECT_FLOAT_EQ(up.Get<SpriteRenderer>().color.r, 1);
}

TEST_F(Gallery, ANumberThatIsHitGoesOnTheTagsAndTheBoothShowsWhatBurst) {
  const int red = NumberedBalloon("red");
  // Picture and position are read before the shot, since the burst shrinks the balloon's body to
  // nothing.
  const std::string digit = Picture(game + fmt::format("balloons/{}/body/digit", red));
  const Vec2 balloon = stage[game + fmt::format("balloons/{}", red)].Position();
  StepTo(balloon);
  const Object& landing = stage["scene/gallery/tag/0/digit"];
  // Only a short time is given here, to catch the digit in flight: it must still be more than 1
  // from its slot, and nearer to its balloon than the slot is.
  Click(game + "shot", 0.2f);
  EXPECT_TRUE(landing.IsShown());
  const Vec2 slot = stage["scene/gallery/tag/0"].Position();
  EXPECT_GT(glm::distance(Vec2(landing.Position()), slot), 1) << "the digit flies from its balloon";
  EXPECT_LT(glm::distance(Vec2(landing.Position()), balloon), glm::distance(balloon, slot));
  stage.Run(1.1f);
  EXPECT_LT(glm::distance(Vec2(landing.Position()), slot), 1e-3f) << "and lands on the slot of its colour";
  EXPECT_FLOAT_EQ(stage[game + fmt::format("balloons/{}/body", red)].LocalScale().x, 0) << "it burst";
  for (const char* tag : {"scene/gallery/tag", "scene/caseTag"}) {
    SCOPED_TRACE(tag);
    EXPECT_TRUE(stage[fmt::format("{}/0/digit", tag)].IsShown()) << "the red digit is on the red slot";
    EXPECT_EQ(Picture(fmt::format("{}/0/digit", tag)), digit);
    for (int slot = 1; slot < 4; ++slot) EXPECT_FALSE(stage[fmt::format("{}/{}/digit", tag, slot)].IsShown());
  }

  // A click on a balloon takes no aim, and Dot says how it is done.
  const int plain = red == 4 ? 3 : 5;
  testing_support::ClickAt(
      stage, PressPointOf(stage[game + fmt::format("balloons/{}/ballonCollider", plain)]).value());
  EXPECT_TRUE(Says("2813"));

  // With the first shot these make five, the whole stock. The cross-hair still points at the burst
  // balloon, so the three missing digits come from the end of the round and not from new hits.
  for (int shot = 0; shot < 4; ++shot) Fire();
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_TRUE(stage[fmt::format("scene/caseTag/{}/digit", slot)].IsShown()) << "the round gives all four";
  Click(game + "done");
  EXPECT_TRUE(Says("2806"));
  ASSERT_TRUE(IsFreeIn("28"));

  const Object& booth = stage["scene/booth"];
  // The booth's face, between its posts and under its awning.
  const Box stall{Vec2(-6.5f, -1.7f), Vec2(0.6f, 2.0f)};
  for (int n = 0; n < booth.ChildCount(); ++n) {
    // Child n of the booth stands for balloon n of the gallery, so only the one that was hit is
    // missing.
    EXPECT_EQ(booth.Child(n).IsShown(), n != red) << "balloon " << n;
    if (n == red) continue;
    // The sprite's bounds are its own, so they are taken through the object's transform before
    // being compared with the stall in world coordinates. Only the centre has to lie inside.
    const Box drawn = booth.Child(n).Get<SpriteRenderer>().Bounds()->Through(booth.Child(n).ToWorld());
    EXPECT_TRUE(stall.Contains(drawn.Center())) << "drawn in the booth";
  }
}

}  // namespace
