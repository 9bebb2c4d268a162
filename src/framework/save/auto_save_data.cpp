/*
 * Decides when a changed store is written. During play a change only marks it dirty; the frame
 * check or the quit signal then calls SaveDataNow, which comes back to OnSaveDataNowHandle. Both
 * wait for HasDataPrepared, so a store that has not loaded yet does not write over its file.
 */
#include "framework/save/auto_save_data.h"

#include "framework/base/frame_manager.h"

namespace framework {

void BaseAutoSaveData::OnInitHandle() {
  VaroFrameManager::AddFrameUpdate({*this, &BaseAutoSaveData::UpdateHandle});
  on_quit_ = App().quitting.Add(*this, [this] { SaveIfDirty(); });
}

void BaseAutoSaveData::OnDestroyHandle() {
  VaroFrameManager::RemoveFrameUpdate({*this, &BaseAutoSaveData::UpdateHandle});
  App().quitting.Remove(on_quit_);
}

void BaseAutoSaveData::AutoSave() {
  isDirty = true;
  if (!Env().playing) SaveDataNow();
}

void BaseAutoSaveData::SetNextTime() { nextSaveTime = Time().now + Setting().saveInterval; }

void BaseAutoSaveData::SaveIfDirty() {
  if (HasDataPrepared() && IsDirty()) SaveDataNow();
}

void BaseAutoSaveData::UpdateHandle() {
  const auto held = shared_from_this();
  if (Time().now >= nextSaveTime) SaveIfDirty();
  OnUpdateHandle();
}

void BaseAutoSaveData::OnLoadDataSuccessHandle() {
  isDirty = false;
  SetNextTime();
  SaveDataNow();
}

// The mark is cleared before the write, so a change or a failure during it sets the mark again and
// is not lost.
void BaseAutoSaveData::OnSaveDataNowHandle(const std::string& slot,
                                           const std::optional<SlotSaveParam>& param) {
  isDirty = false;
  SetNextTime();
  OnSaveDataHandle(slot, param);
}

void BaseAutoSaveData::SaveFail(const std::string& reason, const std::string& slot) {
  isDirty = true;
  BaseSaveData::SaveFail(reason, slot);
}

}  // namespace framework
