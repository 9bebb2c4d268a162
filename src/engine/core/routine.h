#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct Task;

/// A coroutine that a component runs across frames. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Task* task = nullptr;
    /// The routine that awaits this one, if any.
    Handle caller;
    std::exception_ptr error;

    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it as part of the awaiting one: the two stop together.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Something to `co_await`. Any wait but EndOfFrame resumes in a later frame.
struct Wait : std::suspend_always {
  enum class Kind : char { kGameTime, kRealTime, kFrame, kEndOfFrame };
  Kind kind = Kind::kFrame;
  float seconds = 0;

  void await_suspend(Routine::Handle routine) const;
};

/// Counts from when the wait before it was due, so that a chain of short waits keeps time.
inline Wait Seconds(float seconds) { return {{}, Wait::Kind::kGameTime, seconds}; }
/// Ignores the time scale.
inline Wait RealSeconds(float seconds) { return {{}, Wait::Kind::kRealTime, seconds}; }
inline Wait NextFrame() { return {{}, Wait::Kind::kFrame}; }
/// Resumes after the frame is drawn.
inline Wait EndOfFrame() { return {{}, Wait::Kind::kEndOfFrame}; }

/// Tests at once, and then every frame.
Routine Until(std::function<bool()> condition);

/// One run of a routine, or one delayed call.
class Run {
 public:
  Run() = default;
  explicit Run(Task& task);

  bool IsRunning() const { return static_cast<bool>(task_); }
  void Stop() const;

 private:
  Ref<Task> task_;
};

}  // namespace engine
