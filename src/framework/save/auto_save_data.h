#pragma once

#include "framework/save/base_save_data.h"

namespace framework {

/// A store that saves by itself once it is loaded: right after each load, at most one `saveInterval` after a
/// change, and when the game quits.
class BaseAutoSaveData : public BaseSaveData {
 public:
  using BaseSaveData::BaseSaveData;

  bool IsDirty() const { return isDirty || IsSubDataDirty(); }

 protected:
  /// For the backend, after every change of a value. Outside play no frame will come, so it saves at once.
  void AutoSave();
  void SetNextTime();

  /// Writes, and ends with SaveSuccess or SaveFail.
  virtual void OnSaveDataHandle(const std::string& slot, const std::optional<SlotSaveParam>& param) = 0;
  /// Every frame, after the check.
  virtual void OnUpdateHandle() {}

  // Until a backend says otherwise, the store holds nothing.
  void SetData(const std::string&, const std::string&) override {}
  void SetData(const std::string&, float) override {}
  void SetData(const std::string&, int) override {}
  std::string GetData(const std::string&, const std::string& fallback) const override { return fallback; }
  float GetData(const std::string&, float fallback) const override { return fallback; }
  int GetData(const std::string&, int fallback) const override { return fallback; }
  bool HasData(const std::string&) const override { return false; }
  void DeleteData(const std::string&) override {}
  void DeleteAllData() override {}
  void OnLoadDataHandle(const std::string&) override {}

  void OnInitHandle() override;
  void OnLoadDataSuccessHandle() override;
  void OnSaveDataNowHandle(const std::string& slot, const std::optional<SlotSaveParam>& param) override;
  void OnDestroyHandle() override;
  /// What could not be written is still to be written, so the next check tries again.
  void SaveFail(const std::string& reason, const std::string& slot) override;

 private:
  void UpdateHandle();
  void SaveIfDirty();

  bool isDirty = false;
  double nextSaveTime = 0;
  Signal<>::Id on_quit_ = 0;
};

}  // namespace framework
