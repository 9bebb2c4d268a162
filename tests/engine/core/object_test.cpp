/*
 * Checks the life of scene objects: the order of their hooks, links, copies, placement and errors.
 * Probes add an "object.hook" event to the shared Trace for each hook, and Take returns the events
 * so far and empties the list. A reaction set with Trace::On runs inside the hook that it names,
 * which lets a test change the tree in the middle of a walk. Errors raised in a frame end up in
 * the stage, where TakeErrors reads them.
 */
#include "engine/core/probe.h"

namespace engine {

// The routine tests name Probe in their scenes without such a line of their own, so they need to
// be linked with this one.
COMPONENTS(Probe)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Stage;

// The parent starts inactive, so nothing is traced until a test shows it.
constexpr auto kFamily = R"(
- {name: a, active: false, with: [Probe], children: [{name: b, with: [Probe]}, {name: c, with: [Probe]}]})";

TEST(Objects, ShowParentsFirstAndHideChildrenFirst) {
  Stage stage;
  stage.Open(kFamily);
  stage["a"].Show();
  // Showing what is already shown must add no events.
  stage["a"].Show();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.create", "a.on", "b.create", "b.on", "c.create", "c.on"));
  stage.Frames();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.first", "b.first", "c.first", "a.frame", "b.frame", "c.frame"));
  stage["a"].Hide();
  stage.Frames();
  EXPECT_THAT(Trace::Take(), ElementsAre("b.off", "c.off", "a.off"));
  stage["a"].Destroy();
  EXPECT_THAT(Trace::Take(), ElementsAre("b.destroy", "c.destroy", "a.destroy"));
}

TEST(Objects, HooksMayHideMoveAndDestroyWhatIsBeingShown) {
  Stage stage;
  stage.Open(kFamily);
  // The reaction runs while the walk is still inside a, so c is never reached and has no events at
  // all; it is created only by the second Show below.
  Trace::On("b.on", [&] { stage["a"].Hide(); });
  stage["a"].Show();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.create", "a.on", "b.create", "b.on", "b.off", "a.off"));

  // This replaces the earlier reaction to the same event. The walk must go on to c although b,
  // where it stands, is gone.
  Trace::On("b.on", [&] { stage["a/b"].Destroy(); });
  stage["a"].Show();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.on", "b.on", "b.off", "b.destroy", "c.create", "c.on"));
}

TEST(Objects, StepInOrderOfActivationAndNotInTheFrameThatShowsThem) {
  Stage stage;
  stage.Open("[{name: late, active: false, with: [Probe]}, {name: early, with: [Probe]}]");
  // Although late comes first in the tree, it was activated second and so steps second. Shown
  // during frame one, it gets its first frame in frame two.
  Trace::On("early.frame", [&] { stage["late"].Show(); });
  Trace::Take();
  stage.Frames(2);
  EXPECT_THAT(Trace::Take(), ElementsAre("early.first", "early.frame", "late.create", "late.on", "late.first",
                                         "early.frame", "late.frame"));
}

TEST(Objects, AreFoundByNameOnlyWhileShownButByPathAlways) {
  Stage stage;
  stage.Open(kFamily);
  EXPECT_EQ(TryFind("b"), nullptr);
  EXPECT_EQ(stage["a/b"].Child("../c").Name(), "c");
  stage["a"].Show();
  EXPECT_EQ(TryFind("b"), &stage["a/b"]);
}

TEST(Objects, AnErrorDropsOneStepAndNamesItsSource) {
  Stage stage;
  stage.Open("[{name: a, with: [Probe: {link: ../b}]}, {name: b, with: [Probe]}, {name: c, with: [Probe]}]");
  // The link leads to the destroyed b, so using it throws inside a's hook; c must still get its
  // frame.
  Trace::On("a.frame", [&] { stage["a"].Get<Probe>().link->Hide(); });
  stage["b"].Destroy();
  stage.Frames();
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("a: Probe: a link is empty"));
  EXPECT_EQ(Trace::Take().back(), "c.frame");
}

TEST(Objects, AnEndlessChainOfActivationsIsCutOff) {
  Stage stage;
  stage.Open(kFamily);
  Trace::On("a.on", [&] {
    // Each activation starts two more, so the calls branch as well as nest: n levels would hold
    // 2^n of them. The single expected error means that the whole tree of calls is given up, not
    // just one branch.
    for (int twice = 0; twice < 2; ++twice) {
      stage["a"].Hide();
      stage["a"].Show();
    }
  });
  stage["a"].Show();
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("endless chain")));
}

TEST(Objects, ACopyKeepsValuesAndLinksIntoItself) {
  Stage stage;
  stage.Open(R"(
- {name: outside}
- {name: a, with: [Probe: {partner: b, links: [b, ../outside]}], children: [{name: b, with: [Probe]}]})");
  // Set after loading, so the copy can only have it from the live object and not from the scene's
  // text.
  stage["a"].Get<Probe>().number = 7;
  Object& copy = SceneRoot().Adopt(stage["a"].Copy());
  const Probe& probe = copy.Get<Probe>();
  EXPECT_EQ(probe.number, 7);
  EXPECT_EQ(&probe.partner->Self(), &copy.Child("b"));
  EXPECT_THAT(probe.links, ElementsAre(Link(copy.Child("b")), Link(stage["outside"])));
}

TEST(Objects, ACopyFindsItsOwnPartsAndOnlyInItself) {
  Stage stage;
  stage.Open(R"(
- {name: outside}
- {name: a, with: [Probe: {part_at: b}], children: [{name: b, with: [Probe: {part_at: ../../outside}]}]})");
  EXPECT_EQ(stage["a/b"].Get<Probe>().part.get(), &stage["outside"]);
  // The path in part_at is a field but the link in part is not, so the copy looks its part up
  // anew. It does so before Adopt places it in the scene, which is why "../../outside" fails for
  // its b.
  Object& copy = SceneRoot().Adopt(stage["a"].Copy());
  EXPECT_EQ(copy.Get<Probe>().part.get(), &copy.Child("b"));
  EXPECT_EQ(stage["a"].Get<Probe>().part.get(), &stage["a/b"]);
  // The loose copy has nothing above it to look in.
  EXPECT_FALSE(copy.Child("b").Get<Probe>().part);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Probe: ")));
}

TEST(Objects, KeepTheirPlaceInTheWorldUnderANewParent) {
  Stage stage;
  stage.Open(
      "[{name: frame, at: [3, 1, 2], angle: 90, scale: [-2, 2]}, {name: thing, at: [1, 1], angle: -30}]");
  Object& thing = stage["thing"];
  thing.SetParent(stage["frame"]);
  EXPECT_LT(glm::distance(thing.Position(), Vec3(1, 1, 0)), 1e-5);
  // Angles are reported from 0 up to 360, hence 330 for -30. The parent's turn, mirroring and
  // doubling must all be undone in the local values for the world axis below to keep its length
  // and direction.
  EXPECT_NEAR(thing.Angle(), 330, 1e-3);
  EXPECT_LT(Distance(thing.ToWorld().x_axis, Heading(-30)), 1e-5);
  // By now thing is a child of frame, so this would close a loop.
  EXPECT_THROW(stage["frame"].SetParent(thing), SceneError);
}

TEST(Objects, ActionsAreCalledByName) {
  Stage stage;
  stage.Open("[{name: a, with: [Probe]}]");
  stage["a"].Call("Ring");
  stage["a"].Call("Tick");
  EXPECT_EQ(Trace::Take().back(), "a.ring");
  EXPECT_TRUE(stage["a"].Get<Probe>().IsRunning(&Probe::Tick));
  EXPECT_THROW(stage["a"].Call("Sing"), SceneError);
}

TEST(Chance, DependsOnTheSeedAlone) {
  Stage stage([](Environment& environment) { environment.seed = 5489; });
  EXPECT_EQ(RandomInt(0, 1000), 814);
  // Both ends of the range can be drawn, so equal ends leave one answer.
  EXPECT_EQ(RandomInt(3, 3), 3);
  stage.Restart();
  EXPECT_EQ(RandomInt(0, 1000), 814);
}

}  // namespace
}  // namespace engine
