/*
 * Carries a component through its life: creation, activation, first frame, deactivation and
 * destruction, and starts or stops its tasks. Each hook runs through Guard, and flags change
 * before the hook is called, so a hook that re-enters these methods does not run twice.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {
namespace {

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

/// Stopping a task takes it off the list, so this walks from the end.
void StopIf(const std::vector<Task*>& tasks, auto matches) {
  for (size_t i = tasks.size(); i-- > 0;) {
    // One Stop may take several tasks off the list, so the index is checked again.
    if (i < tasks.size() && matches(*tasks[i])) tasks[i]->Stop();
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) {
    Deactivate();
  } else if (const World::Nesting nesting(*self_); nesting.IsAllowed()) {
    Activate();
  }
}

void Component::Destroy() {
  if (IsDestroyed()) return;
  SetEnabled(false);
  Finish();
  self_->Discard(*this);
}

Run Component::Start(Routine routine, MemberName name) {
  // Refused while an enabled component is not yet active, as in OnCreate. A disabled component on
  // an active object may still start routines.
  if (!self_->IsActive() || (enabled_ && !active_) || IsDestroyed()) return {};
  return App().GetScheduler().Start(*this, std::move(routine), name, false);
}

Run Component::After(float seconds, std::function<void()> call, MemberName name) {
  if (IsDestroyed()) return {};
  return App().GetScheduler().Start(*this, CallLater(seconds, std::move(call)), name, true);
}

void Component::Stop(MemberName name) {
  StopIf(tasks_, [&](const Task& task) { return task.name == name; });
}

bool Component::IsRunning(MemberName name) const {
  return std::ranges::any_of(tasks_, [&](const Task* task) { return task->name == name; });
}

void Component::StopAllRoutines() {
  StopIf(tasks_, [](const Task& task) { return !task.delayed_call; });
}

void Component::Report(const std::exception& error) const {
  log::Error("{}: {}: {}", self_->Path(), type_->name, error.what());
}

void Component::Activate() {
  const auto wanted = [this] { return enabled_ && !active_ && self_->IsActive() && !IsDestroyed(); };
  if (!wanted()) return;
  if (!std::exchange(created_, true)) {
    Guard([this] { OnCreate(); });
    // OnCreate may have disabled, destroyed or already activated the component, so the conditions
    // are tested again.
    if (!wanted()) return;
  }
  // Set before OnActivate, so that the hook can start routines.
  active_ = true;
  App().GetWorld().Enlist(*this);
  Guard([this] { OnActivate(); });
}

void Component::Deactivate() {
  if (!std::exchange(active_, false)) return;
  App().GetWorld().Delist(*this);
  Guard([this] { OnDeactivate(); });
}

void Component::RunFirstFrame() {
  // started_ is never reset, so a later activation does not repeat the hook.
  if (!std::exchange(started_, true)) Guard([this] { OnFirstFrame(); });
}

void Component::Finish() {
  if (std::exchange(created_, false)) Guard([this] { OnDestroy(); });
  MarkDestroyed();
  // Comes last, to catch tasks that OnDestroy started. Once the component is marked destroyed,
  // Start and After refuse new ones.
  StopIf(tasks_, [](const Task&) { return true; });
}

}  // namespace engine
