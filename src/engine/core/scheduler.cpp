#include "engine/core/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Waits are floats: six frames must serve a wait of 0.1 s, whichever way the two were rounded.
constexpr double kTolerance = 1e-5;

}  // namespace

void Task::Stop() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  std::erase(owner->tasks_, this);
  if (!running) routine = {};
}

void Wait::await_suspend(Routine::Handle routine) const {
  Task& task = *routine.promise().task;
  const Clock& clock = *task.clock;
  const bool real = kind == Kind::kRealTime;
  const double now = real ? clock.real_now : clock.now;
  const double last_frame = now - (real ? clock.real_delta : clock.delta);
  task.due = (task.kind == kind ? std::max(task.due, last_frame) : now) + seconds;
  task.kind = kind;
  task.frame = clock.frame;
  task.waiting = routine;
}

Run Scheduler::Start(Component& owner, Routine routine, MemberName name, bool delayed_call) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  routine.handle_.promise().task = &task;
  task.waiting = routine.handle_;
  task.routine = std::move(routine);
  task.owner = &owner;
  task.clock = &clock_;
  task.name = name;
  task.delayed_call = delayed_call;
  owner.tasks_.push_back(&task);
  Run run(task);
  Resume(task);
  return run;
}

bool Scheduler::IsDue(const Task& task) const {
  if (task.frame == clock_.frame) return false;
  if (task.kind == Wait::Kind::kGameTime) return task.due <= clock_.now + kTolerance;
  if (task.kind == Wait::Kind::kRealTime) return task.due <= clock_.real_now + kTolerance;
  return task.kind == Wait::Kind::kFrame;
}

void Scheduler::Resume(Task& task) {
  task.running = true;
  task.waiting.resume();
  task.running = false;
  if (task.routine.handle_.done()) {
    task.owner->Guard([&] { task.routine.await_resume(); });
    task.Stop();
  }
  if (task.IsDestroyed()) task.routine = {};
}

void Scheduler::ResumeWaiting(Task& task) {
  if (task.owner->created_ && !task.owner->started_) task.owner->RunFirstFrame();
  if (!task.IsDestroyed()) Resume(task);
}

void Scheduler::ResumeDue() {
  // One pass resumes the tasks and closes the gaps that finished ones have left.
  size_t kept = 0;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.IsDestroyed()) continue;
    if (kept != i) std::swap(tasks_[kept], tasks_[i]);
    ++kept;
    if (IsDue(task)) ResumeWaiting(task);
  }
  tasks_.resize(kept);
}

void Scheduler::ResumeAtEndOfFrame() {
  // By index, and only over the tasks there were: those started here may grow the list, and wait a frame.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Task& task = *tasks_[i];
    if (task.kind == Wait::Kind::kEndOfFrame && !task.IsDestroyed()) ResumeWaiting(task);
  }
}

}  // namespace engine
