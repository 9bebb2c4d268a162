/*
 * Plays small state machines written in YAML on a puppet and checks the pose, the current state
 * and the events that come out. Values in the files are relative to the rest pose, the one the
 * scene gives the objects, and much of the checking is about keeping that pose intact through
 * fades, copies and hiding. Ints and triggers are requests taken up at the next update, so the
 * tests run a frame before they look. The last tests cover tints, pictures, the simpler Motion
 * component and the faults reported for badly written files.
 */
#include "engine/animation/animator.h"

#include "engine/core/probe.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/check.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Stage;

class AnimatorTest : public testing::Test {
 protected:
  // The animation file has to exist before the scene that names it opens. The rest pose to
  // remember is body at height 2, limb at angle 10 with a mirrored scale of -3 and 3, and hat
  // hidden. The part name arm stands for body/limb.
  AnimatorTest() {
    stage.Put("animations/puppet.yaml", R"(
parts: {arm: body/limb}
states:
  stand: {loop: 1, int: {1: walk}}
  walk: {loop: 1, int: {0: stand}, body.y: 0 linear 1, events: Ring@0.25}
  point: {fade: 0.5, arm.angle: 90, on: {stand: lower}}
  reach: {like: point, clip: point, limb.scale: 2}
  freeze: {keep: true}
  lower: {once: 0.5, next: stand, fade: 0.25}
  roll: {once: 0.5, next: lower, arm.angle: 0 360}
  vanish: {once: 0.5, hat.shown: off on@0.25, events: Ring Ring})");
    stage.Open(R"(
- name: puppet
  with: [Animator: {file: puppet}, Probe]
  children:
    - {name: body, at: [1, 2], children: [{name: limb, angle: 10, scale: [-3, 3]}]}
    - {name: hat, active: false})");
  }

  Animator& Puppet() { return stage["puppet"].Get<Animator>(); }
  float Height() { return stage["puppet/body"].LocalPosition().y; }
  float ArmAngle() { return stage["puppet/body/limb"].LocalAngle(); }
  static auto Rings() { return std::ranges::count(Trace::Take(), "puppet.ring"); }

  Stage stage;
};

TEST_F(AnimatorTest, FollowsTheIntAndDoesNotRestartWhatIsPlaying) {
  // Half a second into walk the body has risen by 0.5 from its rest height of 2. Playing walk
  // again in every frame must not set it back to its beginning.
  Puppet().SetInt(1);
  for (int frame = 0; frame < 30; ++frame) {
    stage.Frames();
    Puppet().Play("walk");
  }
  EXPECT_NEAR(Height(), 2.5, 0.001);
  // At double speed one second covers two rounds, from 0.5 to 2.5 in all. Ring falls at 0.25, 1.25
  // and 2.25, which makes three.
  Puppet().speed = 2;
  stage.Run(1);
  EXPECT_EQ(Rings(), 3);

  Puppet().SetInt(0);
  // stand says nothing about the body's height, so leaving walk puts it back to the rest height.
  stage.Frames();
  EXPECT_EQ(Puppet().State(), "stand");
  EXPECT_EQ(Height(), 2);
  EXPECT_EQ(Puppet().StateOnInt(1), "walk");
  EXPECT_EQ(Puppet().StateOnInt(0), "");
}

TEST_F(AnimatorTest, TakesTriggersAtTheNextUpdateOrNever) {
  // Neither trigger changes anything here, and neither may be kept: a leftover stand would send
  // point straight on to lower.
  Puppet().Trigger("stand");
  Puppet().Trigger("unheardOf");
  stage.Frames();
  Puppet().Trigger("point");
  stage.Run(1);
  EXPECT_EQ(Puppet().State(), "point");

  // In point this trigger leads to lower, because the state's own on entry goes before the state
  // of that name. lower lasts 0.5 s, which is 30 frames: it still plays after 29, and the next one
  // moves on to stand.
  Puppet().Trigger("stand");
  stage.Frames(29);
  EXPECT_EQ(Puppet().State(), "lower");
  stage.Frames();
  EXPECT_EQ(Puppet().State(), "stand");

  // An unknown name is an error in Play, while Trigger above let it pass without one.
  Puppet().Play("unheardOf");
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("no state \"unheardOf\"")));
}

TEST_F(AnimatorTest, FadesFromTheRestPoseAndBackAndThenLeavesItToCode) {
  Object& arm = stage["puppet/body/limb"];
  // Half way through a fade of 0.5 s, half of the 90 degrees is added to the resting 10.
  Puppet().Play("point");
  stage.Run(0.25f);
  EXPECT_NEAR(ArmAngle(), 10 + 45, 0.01);

  Puppet().Play("reach");
  stage.Frames();
  // reach takes over the angle from point and doubles the scale, and freeze holds that pose: 10 +
  // 90 is 100, and twice -3 and 3 is -6 and 6, with the mirroring kept.
  Puppet().Play("freeze");
  stage.Frames();
  EXPECT_EQ(ArmAngle(), 100);
  EXPECT_EQ(Vec2(arm.LocalScale()), Vec2(-6, 6));

  Puppet().Play("roll");
  // roll ends at 0.5 s, so this is 0.1 s into the fade of lower. Blending from 360 back to 0 would
  // show here as an angle far from 10.
  stage.Run(0.6f);
  EXPECT_NEAR(ArmAngle(), 10, 0.01) << "a full turn is not unwound";
  stage.Run(1);
  EXPECT_EQ(Vec2(arm.LocalScale()), Vec2(-3, 3));
  // Once the fade is over the animator no longer writes this angle, so one set by code must last.
  arm.SetLocalAngle(33);
  stage.Frames();
  EXPECT_EQ(ArmAngle(), 33);
}

TEST_F(AnimatorTest, AnEventThatHidesItEndsTheUpdateAndResetsTheMachine) {
  // vanish lists Ring twice, but the handler hides the puppet at the first, so the second must not
  // be called.
  Trace::On("puppet.ring", [&] { stage["puppet"].Hide(); });
  Puppet().Play("vanish");
  Puppet().SetInt(1);
  stage.Run(0.3f);
  EXPECT_TRUE(stage["puppet/hat"].IsShown());
  stage.Run(1);
  EXPECT_EQ(Rings(), 1);

  // A state asked for while hidden does not outlast the showing, nor does the int of 1 set above,
  // which would have led from stand to walk. The hat is back to its hidden rest pose as well.
  Puppet().Play("point");
  stage["puppet"].Show();
  stage.Frames();
  EXPECT_EQ(Puppet().State(), "stand");
  EXPECT_FALSE(stage["puppet/hat"].IsShown());
}

TEST_F(AnimatorTest, ACopyMadeInMidPoseKeepsTheTrueRestPose) {
  Puppet().Play("reach");
  stage.Frames();
  EXPECT_EQ(Puppet().Clip(), "point");
  // The copy is taken while the limb is turned. It has to start at 10; had it taken the posed 100
  // for its rest, point would turn it to 190 below.
  Object& twin = SceneRoot().Adopt(stage["puppet"].Copy());
  EXPECT_EQ(twin.Child("body/limb").LocalAngle(), 10);
  twin.Get<Animator>().Play("point");
  Puppet().Play("stand");
  stage.Run(1);
  EXPECT_EQ(twin.Child("body/limb").LocalAngle(), 100);
  EXPECT_EQ(ArmAngle(), 10);
}

TEST(Animators, TintFadeAndSwapPicturesAndPutThemBack) {
  Stage stage;
  stage.Open(R"(
- name: lamp
  with:
    - SpriteRenderer: {sprite: shapes#backdrop, color: [0, 0, 1, 0.5]}
    - Animator:
        states:
          idle: {}
          lit: {once: 1, color: ff0000, sprite: flag none}
          dim: {fade: 1, alpha: 0})");
  const SpriteRenderer& lamp = stage["lamp"].Get<SpriteRenderer>();
  Animator& animator = stage["lamp"].Get<Animator>();
  // The colour replaces the lamp's red, green and blue but leaves its alpha of 0.5. A bare picture
  // name is looked up in the sheet of the picture the lamp started with, and none leaves it
  // without one.
  animator.Play("lit");
  stage.Frames();
  EXPECT_EQ(lamp.color, Color(1, 0, 0, 0.5));
  EXPECT_EQ(lamp.sprite.Name(), "shapes#flag");
  stage.Run(1);
  EXPECT_FALSE(lamp.sprite);

  animator.Play("dim");
  // Half way from red at alpha 0.5 to the lamp's own blue at alpha 0 gives 0.5, 0, 0.5 and 0.25.
  // The picture cannot be blended, so the original is back already.
  stage.Run(0.5f);
  EXPECT_LT(glm::distance(lamp.color, Color(0.5, 0, 0.5, 0.25)), 0.001);
  EXPECT_EQ(lamp.sprite.Name(), "shapes#backdrop");
}

TEST(Motions, MoveAboutThePlaceWhereTheirObjectWasPutOnShowing) {
  Stage stage;
  stage.Open("[{name: buoy, at: [0, 1], with: [Motion: {y: wave 0.5 every 4}]}]");
  Object& buoy = stage["buoy"];
  // A quarter of the four-second wave is its crest, 0.5 above the starting height of 1.
  stage.Run(1);
  EXPECT_NEAR(buoy.Position().y, 1.5, 0.001);
  buoy.Hide();
  buoy.Show();
  // Moved after Show but before an update, the buoy takes 7 as its new middle. The wave also
  // starts afresh, so three seconds bring it to the trough at 6.5.
  buoy.MoveTo({0, 7});
  stage.Run(3);
  EXPECT_NEAR(buoy.Position().y, 6.5, 0.001);
}

TEST(AnimationFiles, EveryMistakeIsReportedWithItsLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"{legg.angle: 3}", "\"legg\" leads nowhere"},
      {"{leg.angel: 3}", "\"angel\" is neither"},
      {"{leg.alpha: 1}", "\"leg\" has no alpha"},
      {"{once: 1, y: 0 1x}", "expected a number"},
      {"{y: 0 1}", "needs a length"},
      {"{once: 1, y: 0 1@0.6 2@0.5}", "times must rise"},
      {"{loop: 1, y: wave 1 2}", "does not go with wave"},
      {"{loop: 1, y: wave}", "expected a number after"},
      {"{loop: 0, events: Ring}", "a loop needs a length"},
      {"{once: 1, next: sit}", "no state \"sit\""},
      {"{int: {one: stand}}", "whole number"},
      {"{like: faulty}", "must stand above"},
      {"{shown: off}", "only a child"},
      {"{once: 1, events: leg.Kick}", "nothing takes the action \"Kick\""},
  };
  for (const auto& [state, fault] : kCases) {
    // Without the usual asset folders the check sees just the two files put here, so exactly one
    // fault can be expected.
    Stage stage([](Environment& environment) { environment.asset_folders.clear(); });
    stage.Put("animations/a.yaml", fmt::format("states:\n  stand: {{}}\n  faulty: {}", state));
    stage.Put("scenes/s.yaml", "[{with: [Animator: {file: a}], children: [{name: leg}]}]");
    std::vector<std::string> faults;
    for (const Fault& found : CheckAssets()) faults.push_back(found.ToString());
    EXPECT_THAT(faults, ElementsAre(AllOf(HasSubstr("animations/a.yaml:3"), HasSubstr(fault)))) << state;
  }
}

}  // namespace
}  // namespace engine
