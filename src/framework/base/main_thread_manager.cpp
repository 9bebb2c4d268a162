/*
 * Holds shared records in a queue and, in each frame, runs and drops those marked finished while
 * the others wait. OnCreate puts the manager into the slot that Instance reads straight after
 * adding it.
 */
#include "framework/base/main_thread_manager.h"

#include <algorithm>

#include "framework/base/instance.h"

namespace framework {

void MainThreadDelegete::Finished() {
  // Emptied before the call, so a callback that gets back here does not run again.
  if (const auto callback = std::exchange(finishHandle, nullptr)) callback();
}

MainThreadManager& MainThreadManager::Instance() {
  if (!IsInit()) PersistentRoot().AddChild("MainThreadManager").Add<MainThreadManager>();
  return *InstanceOf<MainThreadManager>();
}

bool MainThreadManager::IsInit() { return static_cast<bool>(InstanceOf<MainThreadManager>()); }

void MainThreadManager::OnCreate() {
  InstanceOf<MainThreadManager>() = this;
  if (!Self().IsPersistent()) Self().Persist();
}

void MainThreadManager::AddThread(const Record& record) {
  if (std::ranges::count(delegeteList, record) == 0) delegeteList.push_back(record);
}

void MainThreadManager::AddImmediatelyThread(const Record& record) {
  record->isFinish = true;
  AddThread(record);
}

void MainThreadManager::RunAction(std::function<void()> callback) {
  AddImmediatelyThread(std::make_shared<MainThreadDelegete>(std::move(callback)));
}

void MainThreadManager::RemoveThread(const Record& record) { std::erase(delegeteList, record); }

void MainThreadManager::OnFrame() {
  // By index, because a callback may queue more, and that runs in this frame too.
  for (size_t i = 0; i < delegeteList.size();) {
    // A copy, not a reference: the callback may add to or remove from the queue, which would leave
    // a reference dangling.
    if (const Record record = delegeteList[i]; record->isFinish) {
      record->Finished();
      // The next record moves up into this index, so `i` stays.
      RemoveThread(record);
    } else {
      ++i;
    }
  }
}

COMPONENTS(MainThreadManager)

}  // namespace framework
