#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "framework/save/save_types.h"
#include "framework/save/save_values.h"

namespace framework {

class BaseSaveData;

/// A block of data that rides on a store, and hears of its loads and saves.
class ISubSaveData {
 public:
  virtual ~ISubSaveData() = default;
  virtual void Internal_Init(BaseSaveData& owner) = 0;
  virtual void Internal_SaveDataBefore(const std::string& slot) = 0;
  virtual void Internal_SaveDataAfter(const std::string& slot) = 0;
  virtual void Internal_LoadDataAfter(const std::string& slot) = 0;
  virtual bool IsDirty() const = 0;
};

/// Named values that a backend loads and saves. Outcomes arrive through callbacks and events, never as
/// exceptions. Make a store with MakeSaveData.
class BaseSaveData : public Referent, public std::enable_shared_from_this<BaseSaveData> {
 public:
  /// Without a setting it has the default one.
  explicit BaseSaveData(std::string user_id = {}, std::shared_ptr<BaseSaveSetting> setting = nullptr);
  virtual ~BaseSaveData() = default;

  /// Retires the store: it drops its blocks and no longer saves by itself.
  virtual void Dispose();

  SlotEvent OnSavingHandle;
  /// After every save, whether it succeeded or not.
  SlotEvent OnSaveEndHandle;
  SlotEvent OnSaveSuccessHandle;
  SlotErrorEvent OnSaveErrorHandle;
  SlotEvent OnLoadSuccessHandle;
  SlotErrorEvent OnLoadErrorHandle;
  SlotEvent OnDeleteSuccessHandle;
  SlotErrorEvent OnDeleteErrorHandle;

  const std::string& UserId() const { return _userId; }
  BaseSaveSetting& Setting() const { return *_saveSetting; }
  /// Whether a load has ever succeeded.
  bool HasDataPrepared() const { return _hasDataPrepared; }
  bool IsSaving() const { return _isSaving; }
  virtual bool IsBusy() const { return _isLoading || _isSaving; }
  bool IsSubDataDirty() const;

  // Values. Enumerations and bools are stored as ints.

  /// The key as the backend sees it: behind the user id, if there is one.
  std::string ExchangeKey(const std::string& key) const;
  void SetString(const std::string& key, const std::string& value);
  void SetFloat(const std::string& key, float value);
  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value) { SetInt(key, value); }
  template <class Enum>
  void SetEnum(const std::string& key, Enum value) {
    SetInt(key, static_cast<int>(value));
  }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
  /// An int, because what is stored need not be one of the enumerators.
  template <class Enum>
  int GetEnum(const std::string& key, Enum fallback) const {
    return GetInt(key, static_cast<int>(fallback));
  }
  bool HasKey(const std::string& key) const { return HasData(ExchangeKey(key)); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Loading. The caller sees to it that there is one load at a time.

  void LoadData(SuccessHandle success = {}, ErrorHandle fail = {});
  void LoadData(const std::string& slot, SuccessHandle success, ErrorHandle fail);
  /// These three end a load with data that did not come from the backend.
  void FakeLoadData(const std::string& data) { LoadDataSuccess(data, {}); }
  void SetSaveData(const std::string& data);
  void SetSaveData(const SaveValues& values);

  /// Does nothing while the store is busy.
  void SaveDataNow(const std::string& slot = {}, const std::optional<SlotSaveParam>& param = {});

  // Slots.

  virtual bool IsSupportSlot() const = 0;
  /// The callbacks stay, and hear of every later save to a slot too.
  void SaveSlot(const std::string& slot, const std::optional<SlotSaveParam>& param, SuccessHandle success,
                ErrorHandle fail);
  void LoadSlot(const std::string& slot, SuccessHandle success, ErrorHandle fail);
  bool HasSlot(const std::string& slot) const { return OnHasSlotHandle(slot); }
  void DeleteSlot(const std::string& slot, SuccessHandle success, ErrorHandle fail);
  void DeleteSaveFile() { OnDeleteSaveFileHandle(); }
  void Internal_LoadSlotSaveParam(const std::string& slot, const SlotParamHandle& callback);

  /// A block that comes after the load catches up at once.
  void RegisterSubData(const std::shared_ptr<ISubSaveData>& block);
  void UnRegisterSubData(const std::shared_ptr<ISubSaveData>& block) { std::erase(_subSaveDatas, block); }

 protected:
  // What a backend provides. Keys arrive exchanged.

  virtual void SetData(const std::string& key, const std::string& value) = 0;
  virtual void SetData(const std::string& key, float value) = 0;
  virtual void SetData(const std::string& key, int value) = 0;
  virtual std::string GetData(const std::string& key, const std::string& fallback) const = 0;
  virtual float GetData(const std::string& key, float fallback) const = 0;
  virtual int GetData(const std::string& key, int fallback) const = 0;
  virtual bool HasData(const std::string& key) const = 0;
  virtual void DeleteData(const std::string& key) = 0;
  virtual void DeleteAllData() = 0;
  virtual void OnInitHandle() {}
  virtual void OnLoadDataSuccessHandle() {}
  /// Takes over the loaded data, or throws a DamagedSave, which fails the load after all.
  virtual void OnDataLoadedHandle(const std::string& /*data*/, const std::string& /*slot*/) {}
  virtual void OnDeleteSaveFileHandle() = 0;
  virtual void OnLoadDataHandle(const std::string& slot) = 0;
  virtual void OnSaveDataNowHandle(const std::string& slot, const std::optional<SlotSaveParam>& param) = 0;
  virtual void OnLoadSlotSaveParamHandle(const std::string& slot, const SlotParamHandle& callback) = 0;
  virtual void OnDeleteSlotHandle(const std::string& slot) = 0;
  virtual bool OnHasSlotHandle(const std::string& slot) const = 0;
  virtual void OnDestroyHandle() {}

  // How a backend reports.

  void LoadDataSuccess(const std::string& data, const std::string& slot);
  void LoadDataFail(const std::string& reason, const std::string& slot);
  void SaveSuccess(const std::string& slot);
  virtual void SaveFail(const std::string& reason, const std::string& slot);
  void DeleteSuccess(const std::string& slot);
  void DeleteFail(const std::string& reason, const std::string& slot);
  /// The parts of a save's report, for a backend that works in steps.
  void Saving(const std::string& slot);
  void SaveEnd(const std::string& slot);
  void SaveSlotSuccess(const std::string& slot) const { CallIfSet(_slotSaveSuccessHandle, slot); }
  void SaveSlotFail(const std::string& slot, const std::string& reason) const;

  /// Diagnostics, which are written only in debug mode.
  template <class... Args>
  void LogInfo(fmt::format_string<Args...> format, Args&&... args) const {
    Diagnose(log::Level::kInfo, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void LogError(fmt::format_string<Args...> format, Args&&... args) const {
    Diagnose(log::Level::kError, format, fmt::make_format_args(args...));
  }

 private:
  template <class Store, class... Args>
  friend std::shared_ptr<Store> MakeSaveData(Args&&... args);

  void Diagnose(log::Level level, fmt::string_view format, fmt::format_args args) const;
  bool RequireSlots(const std::string& slot, const ErrorHandle& fail) const;
  void TellBlocks(void (ISubSaveData::*step)(const std::string&), const std::string& slot) const;

  std::shared_ptr<BaseSaveSetting> _saveSetting;
  SuccessHandle _successHandle;
  ErrorHandle _failHandle;
  SuccessHandle _slotSaveSuccessHandle;
  ErrorHandle _slotSaveFailHandle;
  SuccessHandle _deleteSuccessHandle;
  ErrorHandle _deleteFailHandle;
  std::string _userId;
  bool _hasDataPrepared = false;
  std::vector<std::shared_ptr<ISubSaveData>> _subSaveDatas;
  bool _isLoading = false;
  bool _isSaving = false;
};

/// Constructs a store and runs its OnInitHandle, which no constructor could reach.
template <class Store, class... Args>
std::shared_ptr<Store> MakeSaveData(Args&&... args) {
  auto store = std::make_shared<Store>(std::forward<Args>(args)...);
  static_cast<BaseSaveData&>(*store).OnInitHandle();
  return store;
}

}  // namespace framework
