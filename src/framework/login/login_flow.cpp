/*
 * Runs one login at a time, and sets up and loads the save stores. StartLogin keeps the two
 * handlers and passes control to OnLoginHandle; LoginSuccessHandle or LoginFailHandle ends the
 * attempt and calls the matching one. StartLoadSaveData creates the stores, gives them to their
 * managers and loads them through one queue.
 */
#include "framework/login/login_flow.h"

#include "framework/save/file_save_data.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_data_queue.h"
#include "framework/save/save_slot_manager.h"

namespace framework {

void BaseLoginFlow::Init(bool enable_slot) {
  if (std::exchange(isInit, true)) return;
  isEnableSlot = enable_slot;
  OnInitHandle();
}

void BaseLoginFlow::StartLogin(SuccessHandle success, FailHandle fail) {
  // A call during a login is dropped, and its handlers with it. The two end handlers clear isBusy,
  // so a login has to reach one of them before another can start.
  if (std::exchange(isBusy, true)) return;
  successHnadle = std::move(success);
  failHandle = std::move(fail);
  OnLoginHandle();
}

void BaseLoginFlow::LoginSuccessHandle() {
  isSuccess = true;
  isBusy = false;
  CallIfSet(successHnadle);
}

void BaseLoginFlow::LoginFailHandle(const std::string& reason) {
  isSuccess = false;
  // Cleared before the handler is called, so that a handler which starts another login is not
  // turned away.
  isBusy = false;
  CallIfSet(failHandle, reason);
}

std::string DefaultLoginFlow::SaveFolderPath() const { return Env().data_folder; }

std::shared_ptr<BaseSaveData> DefaultLoginFlow::CreateSaveData(const std::string& file_name,
                                                               bool main_slot) const {
  std::shared_ptr<SaveSettingForFile> setting;
  if (main_slot) {
    setting = std::make_shared<SaveSettingForFile>();
    setting->autoBackup = true;
  }
  return MakeSaveData<SaveDataForFile>("", SaveFolderPath(), file_name, setting);
}

void DefaultLoginFlow::StartLoadSaveData() {
  SaveDataQueue queue;
  // The queue and the manager get the same store, so a manager holds it before its data is loaded.
  const auto queued = [&](const std::string& file_name, bool main_slot) {
    std::shared_ptr<BaseSaveData> store = CreateSaveData(file_name, main_slot);
    queue.Add(store);
    return store;
  };
  SaveDataManager::SetDefault(queued(SaveFileName(), true));
  if (IsEnableSlot()) {
    SaveDataManager::SetGlobal(queued("settings", false));
    SaveSlotManager::Init(queued("slotDescription", false));
  }
  // Both callbacks hold a bare this, so the flow has to live until one of them has run.
  queue.StartLoad([this] { LoadDataSuccessHandle(); },
                  [this](const std::string& reason) { LoadDataFailHandle(reason); });
}

std::unique_ptr<BaseLoginFlow> LoginFlow::CreateLoginFlow(bool enable_slot) {
  auto flow = std::make_unique<DefaultLoginFlow>();
  flow->Init(enable_slot);
  return flow;
}

}  // namespace framework
