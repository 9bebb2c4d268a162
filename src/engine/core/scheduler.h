#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace engine {

/// A started routine or a pending delayed call. It counts as destroyed from the moment it is stopped.
struct Task final : Referent {
  std::coroutine_handle<> waiting;
  /// When the wait is over, on the clock that its kind names.
  double due = 0;
  /// The frame in which the wait began.
  std::int64_t frame = 0;
  Wait::Kind kind = Wait::Kind::kFrame;
  bool running = false;
  bool delayed_call = false;
  Component* owner = nullptr;
  const Clock* clock = nullptr;
  Routine routine;
  MemberName name;

  /// A task that is stopped while it runs goes on to its next wait.
  void Stop();
};

/// Resumes routines and delayed calls when they are due, in the order in which they were started.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  /// Runs the routine up to its first wait.
  Run Start(Component& owner, Routine routine, MemberName name, bool delayed_call);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  /// Drops every task without resuming it.
  void Clear() { tasks_.clear(); }

 private:
  bool IsDue(const Task& task) const;
  void Resume(Task& task);
  void ResumeWaiting(Task& task);

  const Clock& clock_;
  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace engine
