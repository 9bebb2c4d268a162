/*
 * Passes one component's frames, fixed steps and routines on to callers that have none of their
 * own. The static methods reach that hub through the slot of InstanceOf, which OnCreate fills.
 * Each list keeps its callbacks beside their signal ids, since callers remove by callback and the
 * signal by id.
 */
#include "framework/base/frame_manager.h"

#include <algorithm>

#include "framework/base/instance.h"

namespace framework {

void VaroFrameManager::CallbackList::Add(const FrameCallback& callback) {
  entries_.emplace_back(callback, signal_.Add(callback));
}

void VaroFrameManager::CallbackList::Remove(const FrameCallback& callback) {
  // Searches from the back, so of equal callbacks the one added last goes first.
  const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                 [&](const auto& entry) { return entry.first == callback; });
  if (last == entries_.rend()) return;
  signal_.Remove(last->second);
  // The base of a reverse iterator lies one past its element, hence the step back.
  entries_.erase(std::prev(last.base()));
}

VaroFrameManager* VaroFrameManager::Instance() {
  if (!Env().playing) return nullptr;
  Ref<VaroFrameManager>& hub = InstanceOf<VaroFrameManager>();
  if (!hub) hub = PersistentRoot().AddChild("_VaroFrameManager_").Add<VaroFrameManager>();
  return hub.get();
}

void VaroFrameManager::OnCreate() {
  InstanceOf<VaroFrameManager>() = this;
  if (!Self().IsPersistent()) Self().Persist();
}

void VaroFrameManager::AddFrameUpdate(const FrameCallback& callback) {
  if (VaroFrameManager* hub = Instance()) hub->updateHandle.Add(callback);
}

void VaroFrameManager::RemoveFrameUpdate(const FrameCallback& callback) {
  if (VaroFrameManager* hub = Instance()) hub->updateHandle.Remove(callback);
}

void VaroFrameManager::AddFixedUpdate(const FrameCallback& callback) {
  if (VaroFrameManager* hub = Instance()) hub->fixedUpdateHandle.Add(callback);
}

void VaroFrameManager::RemoveFixedUpdate(const FrameCallback& callback) {
  if (const auto& hub = InstanceOf<VaroFrameManager>()) hub->fixedUpdateHandle.Remove(callback);
}

Run VaroFrameManager::StartRoutine(Routine routine, MemberName name) {
  VaroFrameManager* hub = Instance();
  // While the game is not playing, the routine is dropped and the caller gets an empty Run.
  return hub ? hub->Start(std::move(routine), name) : Run();
}

void VaroFrameManager::StopRoutine(MemberName name) {
  if (const auto& hub = InstanceOf<VaroFrameManager>()) hub->Stop(name);
}

COMPONENTS(VaroFrameManager)

}  // namespace framework
