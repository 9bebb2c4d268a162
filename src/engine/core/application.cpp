/*
 * Owns one run of the game: RunFrame advances the clock and then takes the phases, the world and
 * the scheduler through a fixed order. App, Time and Env reach the run through one global pointer,
 * and shared objects are made in it on first request.
 */
#include "engine/core/application.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;

Application* running = nullptr;

/// Work that belongs to no component must not end the game either.
void RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
  }
}

}  // namespace

Application::Application(Environment environment)
    : environment_(std::move(environment)),
      world_(std::make_unique<World>()),
      scheduler_(std::make_unique<Scheduler>(clock_)) {
  // Throwing here skips the destructor, so `running` still points to the first application.
  if (running) throw std::logic_error("an application is already running");
  running = this;
}

Application::~Application() {
  RunGuarded([this] { quitting(); });
  scheduler_->Clear();
  world_.reset();
  // Frees the newest first. An object that asked for another while being made was listed after it,
  // so it goes before what it depends on.
  while (!shared_in_order_.empty()) {
    const SharedEntry entry = shared_in_order_.back();
    shared_in_order_.pop_back();
    entry.destroy(shared_[entry.slot]);
    shared_[entry.slot] = nullptr;
  }
  // Cleared last, so that destructors above can still call App.
  running = nullptr;
}

void Application::RunFrame(float seconds) {
  ++clock_.frame;
  clock_.real_delta = std::clamp(seconds, 0.f, kLongestFrame);
  clock_.real_now += clock_.real_delta;
  clock_.delta = clock_.real_delta * clock_.scale;
  clock_.now += clock_.delta;

  RunPhase(Phase::kInput);
  world_->BeginFrame();
  world_->RunFirstFrames();
  RunPhysics();
  RunPhase(Phase::kPointer);
  world_->RunFrameSteps();
  scheduler_->ResumeDue();
  RunPhase(Phase::kAnimation);
  RunPhase(Phase::kDrawing);
  scheduler_->ResumeAtEndOfFrame();
  RunPhase(Phase::kFrameEnd);
  RunPhase(Phase::kSceneChange);
  world_->EndFrame();
}

void Application::RunPhysics() {
  // Time left over carries on: frames of 0.025 s run one step, then two. The 0.999 keeps a
  // rounding error from putting off a step that is due. At scale 0 no time is added, so no step
  // runs.
  for (unsimulated_time_ += clock_.delta; unsimulated_time_ > kFixedStep * 0.999;
       unsimulated_time_ -= kFixedStep) {
    world_->RunFixedSteps();
    RunPhase(Phase::kPhysics);
  }
}

void Application::Every(Phase phase, std::function<void()> work) {
  phases_[static_cast<size_t>(phase)].Add([work = std::move(work)] { RunGuarded(work); });
}

void Application::RunPhase(Phase phase) { phases_[static_cast<size_t>(phase)](); }

Application& App() {
  if (!running) throw std::logic_error("no application is running");
  return *running;
}

Clock& Time() { return App().clock_; }

Environment& Env() { return App().environment_; }

size_t detail::NewSharedSlot() {
  static size_t slots = 0;
  return slots++;
}

void* detail::SharedIn(size_t slot, void* (*make)(), void (*destroy)(void*)) {
  Application& app = App();
  if (slot >= app.shared_.size()) app.shared_.resize(slot + 1);
  if (!app.shared_[slot]) {
    void* const made = make();
    // Looks the slot up again, because make may ask for other shared objects and so resize the
    // vector. If make throws, the slot stays null.
    app.shared_[slot] = made;
    app.shared_in_order_.push_back({slot, destroy});
  }
  return app.shared_[slot];
}

}  // namespace engine
