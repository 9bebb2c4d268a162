/*
 * Checks when routines and delayed calls resume, stop and fail. The fixture shows one Probe, whose
 * Tick adds one to number after each wait of 0.02 seconds, so that number tells how much game time
 * a routine has lived through. Free routines such as Outer are started on the same probe and leave
 * their marks in the Trace.
 */
#include "engine/core/probe.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Routines : testing::Test {
  Routines() { stage.Open("[{name: a, with: [Probe]}]"); }
  Probe& probe() { return stage["a"].Get<Probe>(); }

  testing_support::Stage stage;
};

TEST_F(Routines, ShortWaitsKeepTimeButResumeOnceAFrame) {
  probe().Start(&Probe::Tick);
  stage.Run(1);
  // Frames are 1/60 of a second, so a wait counted from the frame that ended the last one would
  // take two frames and give 30. Counting from the time when it was due gives 50.
  EXPECT_EQ(probe().number, 50);
  // A frame of 30 seconds moves the clock by 0.1 only. That still covers five waits, but a routine
  // resumes once a frame, so number grows by one.
  App().RunFrame(30);
  EXPECT_EQ(probe().number, 51);
  EXPECT_NEAR(Time().now, 1.1, 1e-4);
}

TEST_F(Routines, OverlappingRunsStopTogetherByName) {
  probe().Start(&Probe::Tick);
  probe().Start(&Probe::Tick);
  stage.Run(0.1f);
  probe().Stop(&Probe::Tick);
  stage.Run(0.1f);
  EXPECT_EQ(probe().number, 10);
}

TEST_F(Routines, HidingDropsThemButDisablingDoesNot) {
  // Without its namespace, Run would mean the member function that the fixture inherits from
  // testing::Test.
  const engine::Run run = probe().Start(&Probe::Tick);
  probe().SetEnabled(false);
  stage.Run(0.1f);
  EXPECT_EQ(probe().number, 5);
  stage["a"].Hide();
  EXPECT_FALSE(run.IsRunning());
  EXPECT_FALSE(probe().Start(&Probe::Tick).IsRunning());
}

Routine CloseThenShow(Probe& probe) {
  co_await Seconds(0);
  // Hiding drops the object's routines, this one included, but code that is already running goes
  // on to the next co_await and ends there.
  probe.Self().Hide();
  probe.Note("outcome");
  co_await NextFrame();
  probe.Note("too late");
}

TEST_F(Routines, OneThatHidesItsObjectRunsOnToItsNextWait) {
  probe().Start(CloseThenShow(probe()));
  Trace::Take();
  stage.Frames(3);
  EXPECT_THAT(Trace::Take(), ElementsAre("a.first", "a.frame", "a.off", "a.outcome"));
}

Routine Inner(Probe& probe) {
  co_await EndOfFrame();
  probe.Note("inner");
  // The probe's link was never set, so this throws; the error passes through the waiting Outer,
  // which does not resume.
  probe.link->Show();
}

Routine Outer(Probe& probe) {
  co_await Inner(probe);
  probe.Note("outer");
}

TEST_F(Routines, AnErrorInAnAwaitedRoutineEndsBoth) {
  const engine::Run run = probe().Start(Outer(probe()));
  stage.Frames(2);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_THAT(Trace::Take(), testing::AllOf(Contains("a.inner"), Not(Contains("a.outer"))));
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("a: Probe: a link is empty"));
}

TEST_F(Routines, ADelayedCallOutlivesHidingButNotCancellingOrItsComponent) {
  probe().After(0.1f, &Probe::Ring);
  probe().StopAllRoutines();
  stage["a"].Hide();
  Trace::Take();
  // Five frames are 0.083 seconds, the sixth reaches 0.1. The object was hidden before its first
  // frame, so that hook is still owed and runs just before the call.
  stage.Frames(5);
  EXPECT_THAT(Trace::Take(), ElementsAre());
  stage.Frames();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.first", "a.ring"));

  probe().After(0.1f, &Probe::Ring);
  probe().Stop(&Probe::Ring);
  probe().After(0.5f, &Probe::Ring);
  stage.Run(0.2f);
  probe().Destroy();
  stage.Run(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("a.destroy"));
}

TEST_F(Routines, TheTimeScaleStretchesGameTimeAndPhysics) {
  int steps = 0;
  App().Every(Phase::kPhysics, [&] { ++steps; });
  stage.Frames(600);
  EXPECT_EQ(steps, 600);
  Time().scale = 0.1f;
  probe().Start(&Probe::Tick);
  // At a tenth of the speed, 60 frames are 0.1 seconds of game time: 6 physics steps and 5 waits
  // of 0.02.
  stage.Frames(60);
  EXPECT_EQ(steps, 606);
  EXPECT_EQ(probe().number, 5);
}

}  // namespace
}  // namespace engine
