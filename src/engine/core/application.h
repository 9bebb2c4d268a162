#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/environment.h"
#include "engine/core/shared.h"
#include "engine/core/signal.h"

namespace engine {

class Scheduler;
class World;

/// Where in a frame a subsystem does its work. A frame runs:
///
///     kInput, first-frame steps, (fixed steps, kPhysics) for each 1/60 s, kPointer, per-frame steps,
///     routines and delayed calls, kAnimation, kDrawing, end-of-frame routines, kFrameEnd, kSceneChange
enum class Phase { kInput, kPhysics, kPointer, kAnimation, kDrawing, kFrameEnd, kSceneChange };

/// One run of the game: its objects, its clock and its shared state. There is one at a time.
class Application {
 public:
  explicit Application(Environment environment = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Raises `quitting`, then frees everything. No component's hook runs.
  ~Application();

  /// Runs a frame that stands for `seconds` of real time. A stall counts as 0.1 s at most.
  void RunFrame(float seconds = kFixedStep);

  /// Adds work to a phase of every frame, for the rest of the run.
  void Every(Phase phase, std::function<void()> work);

  /// Asks the host to end the run after this frame.
  void Quit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }

  /// The last moment to write what must last; every object is still there.
  Signal<> quitting;
  /// The most frames a second that a window should show.
  int frame_rate_target = 60;

  World& GetWorld() { return *world_; }
  Scheduler& GetScheduler() { return *scheduler_; }

 private:
  friend Clock& Time();
  friend Environment& Env();
  friend void* detail::SharedIn(size_t, void* (*)(), void (*)(void*));

  struct SharedEntry {
    size_t slot;
    void (*destroy)(void*);
  };

  void RunPhase(Phase phase);
  void RunPhysics();

  Environment environment_;
  Clock clock_;
  double unsimulated_time_ = 0;
  bool quit_requested_ = false;
  std::unique_ptr<World> world_;
  std::unique_ptr<Scheduler> scheduler_;
  std::array<Signal<>, static_cast<size_t>(Phase::kSceneChange) + 1> phases_;
  std::vector<void*> shared_;
  std::vector<SharedEntry> shared_in_order_;
};

/// The running application.
Application& App();

}  // namespace engine
