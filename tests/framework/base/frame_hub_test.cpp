/*
 * Tests the frame hub and the main-thread queue by registering callbacks, stepping a known number
 * of frames and comparing counts or the order of calls.
 */
#include "framework/base/frame_manager.h"
#include "framework/base/main_thread_manager.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using testing_support::Stage;

struct Counter : Referent {
  void Count() { ++count; }
  Routine CountEverySecond() {
    for (;; ++count) co_await Seconds(1);
  }
  // Builds a new value each time, so removal has to match by object and method, not by identity.
  FrameCallback Callback() { return {*this, &Counter::Count}; }
  int count = 0;
};

TEST(FrameHub, CallsEachRegistrationAndOutlivesScenes) {
  Stage stage;
  Counter twice, fixed, timed;
  VaroFrameManager::AddFrameUpdate(twice.Callback());
  VaroFrameManager::AddFrameUpdate(twice.Callback());
  VaroFrameManager::RemoveFrameUpdate(fixed.Callback());
  VaroFrameManager::AddFixedUpdate(fixed.Callback());
  // The method pointer serves as the key by which StopRoutine finds the routine later.
  VaroFrameManager::StartRoutine(timed.CountEverySecond(), &Counter::CountEverySecond);
  stage.Open("[]");
  stage.Frames(70);
  VaroFrameManager::RemoveFrameUpdate(twice.Callback());
  VaroFrameManager::RemoveFixedUpdate(fixed.Callback());
  VaroFrameManager::StopRoutine(&Counter::CountEverySecond);
  stage.Frames(100);
  // Both registrations run for 70 frames. One removal takes off only one of them, so the other
  // counts 100 more: 240.
  EXPECT_EQ(twice.count, 2 * 70 + 100);
  EXPECT_EQ(fixed.count, 70);
  EXPECT_EQ(timed.count, 1);
}

TEST(FrameHub, IsNotMadeOutsidePlayOrToRemoveAFixedStep) {
  Stage stage;
  Counter counter;
  VaroFrameManager::RemoveFixedUpdate(counter.Callback());
  Env().playing = false;
  VaroFrameManager::AddFrameUpdate(counter.Callback());
  EXPECT_EQ(TryFind("_VaroFrameManager_"), nullptr);
}

TEST(MainThreadManager, RunsFinishedCallbacksOnceInQueueOrder) {
  Stage stage;
  std::string ran;
  MainThreadManager& queue = MainThreadManager::Instance();
  const auto slow = std::make_shared<MainThreadDelegete>([&] { ran += 's'; });
  queue.AddThread(slow);
  // Queuing the same entry twice must still run it once.
  queue.AddThread(slow);
  queue.RunAction([&] {
    ran += 'a';
    queue.RunAction([&] { ran += 'c'; });
  });
  queue.RunAction([&] { ran += 'b'; });
  stage.Frames();
  // The unfinished entry at the front doesn't hold up the others, and an action queued by a
  // running one follows those already waiting, within the same frame.
  EXPECT_EQ(ran, "abc");
  slow->isFinish = true;
  stage.Frames(2);
  EXPECT_EQ(ran, "abcs");
}

}  // namespace
}  // namespace framework
