#pragma once

#include "framework/save/base_save_data.h"
#include "framework/save/numbers_as_text.h"

namespace framework {

/// The cloud's key-value service. This platform cannot reach it: it is not allowed, and holds nothing.
struct ICloudManager {
  static bool IcloudAllowd() { return false; }
  static void InitICloud(const std::string& /*object_name*/, const std::string& /*change_handler_name*/) {}
  static void SaveDataToICloud(const std::string& /*key*/, const std::string& /*value*/) {}
  static bool HasDataFromICloud(const std::string& /*key*/) { return false; }
  static std::string GetDataFromICloud(const std::string& /*key*/, const std::string& /*fallback*/) {
    return {};
  }
  static void DeleteDataFromICloud(const std::string& /*key*/) {}
};

/// A store that passes each value straight on to the cloud. It has no save step, so a save that is started
/// on it never ends: a backend that does reach the cloud has to report one.
class SaveDataForICloud : public NumbersAsText<BaseSaveData> {
 public:
  explicit SaveDataForICloud(std::string user_id) : NumbersAsText(std::move(user_id)) {}

  bool IsSupportSlot() const override { return false; }

 protected:
  void SetData(const std::string& key, const std::string& value) override {
    ICloudManager::SaveDataToICloud(key, value);
  }
  std::string GetData(const std::string& key, const std::string& fallback) const override {
    return ICloudManager::GetDataFromICloud(key, fallback);
  }
  bool HasData(const std::string& key) const override { return ICloudManager::HasDataFromICloud(key); }
  void DeleteData(const std::string& key) override { ICloudManager::DeleteDataFromICloud(key); }
  void DeleteAllData() override { log::Error("iCloud暂不支持删除所有数据!"); }

  void OnDeleteSaveFileHandle() override { log::Error("iCloud暂不支持删除存档文件!"); }
  void OnLoadDataHandle(const std::string& slot) override { LoadDataSuccess({}, slot); }
  void OnSaveDataNowHandle(const std::string&, const std::optional<SlotSaveParam>&) override {}
  void OnLoadSlotSaveParamHandle(const std::string&, const SlotParamHandle&) override {}
  void OnDeleteSlotHandle(const std::string&) override {}
  bool OnHasSlotHandle(const std::string&) const override { return false; }
};

}  // namespace framework
