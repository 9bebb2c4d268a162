#pragma once

#include "framework/save/auto_save_data.h"

namespace framework {

/// A store over the engine's preferences, ready as soon as it is made. It serves until the login.
class SaveDataForPreferences : public BaseAutoSaveData {
 public:
  using BaseAutoSaveData::BaseAutoSaveData;

  bool IsSupportSlot() const override { return false; }

 protected:
  void SetData(const std::string& key, const std::string& value) override;
  void SetData(const std::string& key, float value) override;
  void SetData(const std::string& key, int value) override;
  std::string GetData(const std::string& key, const std::string& fallback) const override;
  float GetData(const std::string& key, float fallback) const override;
  int GetData(const std::string& key, int fallback) const override;
  bool HasData(const std::string& key) const override;
  void DeleteData(const std::string& key) override;
  /// Refused: the preferences hold other people's values too.
  void DeleteAllData() override;

  void OnInitHandle() override;
  void OnLoadDataHandle(const std::string& slot) override { LoadDataSuccess({}, slot); }
  void OnSaveDataHandle(const std::string& slot, const std::optional<SlotSaveParam>&) override;
  void OnDeleteSaveFileHandle() override;
  void OnLoadSlotSaveParamHandle(const std::string&, const SlotParamHandle&) override {}
  void OnDeleteSlotHandle(const std::string&) override {}
  bool OnHasSlotHandle(const std::string&) const override { return false; }
};

}  // namespace framework
