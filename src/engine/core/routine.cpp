/*
 * Hands control between nested routines: awaiting one jumps into it, and its end jumps back to the
 * awaiting one.
 */
#include "engine/core/routine.h"

#include "engine/core/application.h"
#include "engine/core/scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::BackToCaller::await_suspend(Handle finished) noexcept {
  if (const Handle caller = finished.promise().caller) return caller;
  // Without a caller, control returns to whoever resumed the task.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  // Lets waits inside the inner routine be recorded on the same task.
  handle_.promise().task = caller.promise().task;
  handle_.promise().caller = caller;
  return handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Run::Run(Task& task) : task_(task) {}

void Run::Stop() const {
  if (task_) task_->Stop();
}

}  // namespace engine
