/*
 * Loads waiting stores in turn: each success callback starts the next load, and an empty queue or
 * a failure ends the run.
 */
#include "framework/save/save_data_queue.h"

namespace framework {

void SaveDataQueue::StartLoad(SuccessHandle success, ErrorHandle fail) {
  if (std::exchange(_isBusy, true)) return;
  _successHandle = std::move(success);
  _failHandle = std::move(fail);
  Next();
}

void SaveDataQueue::Next() {
  if (_cacheDatas.empty()) {
    // Clearing the busy flag first lets the callback start another load.
    Stop();
    return CallIfSet(_successHandle);
  }
  const std::shared_ptr<BaseSaveData> store = std::move(_cacheDatas.front());
  _cacheDatas.pop_front();
  // The callbacks test this reference, since the queue may be gone when a load ends.
  const Ref<SaveDataQueue> queue = this;
  store->LoadData(
      [queue](const std::string&) {
        if (queue) queue->Next();
      },
      [queue](const std::string&, const std::string& reason) {
        if (queue) queue->LoadFail(reason);
      });
}

void SaveDataQueue::LoadFail(const std::string& reason) {
  Stop();
  CallIfSet(_failHandle, reason);
}

void SaveDataQueue::Stop() {
  _cacheDatas.clear();
  _isBusy = false;
}

void SaveDataQueue::Destroy() {
  if (_isBusy) Stop();
}

}  // namespace framework
