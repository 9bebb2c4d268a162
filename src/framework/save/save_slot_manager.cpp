/*
 * Runs slot operations on the default store and wraps the caller's callbacks so that shared events
 * are raised before them. If a description store has been set, a successful save or deletion also
 * updates the slot's description. Failures change no description and raise only their own event.
 */
#include "framework/save/save_slot_manager.h"

#include "framework/save/save_data_manager.h"

namespace framework {
namespace {

struct Descriptions {
  std::shared_ptr<BaseSaveData> _slotDescriptionFile;
  std::shared_ptr<SlotDescriptionData> _slotDescriptionData;
};

/// A callback that raises an event and then calls another.
template <class... Args>
std::function<void(Args...)> RaiseThen(Signal<Args...>& event, std::function<void(Args...)> callback) {
  // The event is held by reference, so it must outlive the callback; those passed here belong to
  // the shared SlotEvents.
  return [&event, callback = std::move(callback)](Args... args) {
    event(args...);
    CallIfSet(callback, args...);
  };
}

}  // namespace

void SaveSlotManager::Init(std::shared_ptr<BaseSaveData> store) {
  // These names refer to the shared members themselves, so assigning to them replaces the current
  // store and block.
  auto& [file, block] = Shared<Descriptions>();
  if (file) file->Dispose();
  file = std::move(store);
  // Each store gets a fresh block, so descriptions from the previous one do not carry over. The
  // namespace is needed because the plain name means the method here.
  block = file ? std::make_shared<framework::SlotDescriptionData>() : nullptr;
  if (file) file->RegisterSubData(block);
}

bool SaveSlotManager::IsEnable() { return Shared<Descriptions>()._slotDescriptionFile != nullptr; }

SlotDescriptionData* SaveSlotManager::SlotDescriptionData() {
  return Shared<Descriptions>()._slotDescriptionData.get();
}

void SaveSlotManager::SaveSlot(const std::string& slot, const std::optional<SlotParamData>& data,
                               SuccessHandle success, ErrorHandle fail) {
  std::optional<SlotSaveParam> param;
  // Without an icon the parameter stays unset, even if there is a description.
  if (data && data->icon) param = {data->icon};
  const auto saved = [data, report = RaiseThen(Events().OnSlotSaveSuccessHandle, std::move(success))](
                         const std::string& saved_slot) {
    // Done only after the slot is saved, so a failed save leaves the old description. Listeners
    // called below already see the new one.
    if (data && IsEnable()) SlotDescriptionData()->SaveSlotParam(saved_slot, data->info);
    SlotChanged(saved_slot);
    report(saved_slot);
  };
  SaveDataManager::Default().SaveSlot(slot, param, saved,
                                      RaiseThen(Events().OnSlotSaveFailHandle, std::move(fail)));
}

void SaveSlotManager::LoadSlot(const std::string& slot, SuccessHandle success, ErrorHandle fail) {
  SaveDataManager::Default().LoadSlot(slot, RaiseThen(Events().OnSlotLoadSuccessHandle, std::move(success)),
                                      RaiseThen(Events().OnSlotLoadFailHandle, std::move(fail)));
}

void SaveSlotManager::DeleteSlot(const std::string& slot, SuccessHandle success, ErrorHandle fail) {
  const auto deleted = [report = RaiseThen(Events().OnSlotDeleteSuccessHandle, std::move(success))](
                           const std::string& deleted_slot) {
    // Asked when the deletion has finished, since the description store may have been replaced
    // meanwhile.
    if (IsEnable()) SlotDescriptionData()->DeleteSlotParam(deleted_slot);
    SlotChanged(deleted_slot);
    report(deleted_slot);
  };
  SaveDataManager::Default().DeleteSlot(slot, deleted,
                                        RaiseThen(Events().OnSlotDeleteFailHandle, std::move(fail)));
}

bool SaveSlotManager::HasSlot(const std::string& slot) { return SaveDataManager::Default().HasSlot(slot); }

}  // namespace framework
