#pragma once

#include <set>

#include "framework/save/auto_save_data.h"
#include "framework/save/numbers_as_text.h"
#include "framework/save/save_codec.h"

namespace framework {

struct SaveSettingForFile : BaseSaveSetting {
  /// Whether each file that is loaded is first copied to the backup folder.
  bool autoBackup = false;
};

/// An automatic store whose values are texts in memory, and which knows them in the forms of save_codec.h.
class BaseFileSaveData : public NumbersAsText<BaseAutoSaveData> {
 public:
  using NumbersAsText::NumbersAsText;

  /// Replaces all values. A DamagedSave leaves them as they are.
  void SetJsonData(std::string_view json) { cacheData = JsonToValues(json); }
  std::string JsonData() const { return ValuesToJson(cacheData); }
  std::string JsonBytes() const { return StringToBytes(JsonData()); }
  std::string StringData() const { return DictionaryToString(cacheData); }
  std::string ByteData() const { return DictionaryToByte(cacheData); }

  /// Ends a load with JSON text from elsewhere.
  void LoadSaveData(const std::string& json, const std::string& slot) { LoadDataSuccess(json, slot); }

 protected:
  void SetData(const std::string& key, const std::string& value) override;
  std::string GetData(const std::string& key, const std::string& fallback) const override;
  bool HasData(const std::string& key) const override { return cacheData.Find(key) != nullptr; }
  void DeleteData(const std::string& key) override;
  void DeleteAllData() override;
  void OnDataLoadedHandle(const std::string& data, const std::string&) override { SetJsonData(data); }

 private:
  SaveValues cacheData;
};

/// The store of the game's saves: a main file and one file for each slot, below a base folder.
/// A file that failed to load is not written until it has been loaded or deleted.
class SaveDataForFile : public BaseFileSaveData {
 public:
  SaveDataForFile(std::string user_id, std::string save_path, std::string file_name,
                  std::shared_ptr<BaseSaveSetting> setting = nullptr);

  bool IsSupportSlot() const override { return true; }
  /// Null when the setting is of the plain kind.
  const SaveSettingForFile* CurrentSetting() const;

  const std::string& BaseFolderPath() const { return _savePath; }
  std::string FolderPath() const { return _savePath + "/savedatas"; }
  std::string FileName() const;
  /// A slot name that would lead into another folder is a std::invalid_argument.
  std::string GetFilePath(const std::string& slot = {}) const;
  std::string BackupFolderPath() const { return _savePath + "/savedatas_backup"; }
  /// Named after the current minute.
  std::string BackupFilePath() const;
  std::string CaptureFolder() const { return FolderPath() + "/capture/"; }
  std::string GetCapturePath(const std::string& slot) const;

  /// The slot's picture, or null.
  std::shared_ptr<const Picture> LoadSlotCapture(const std::string& slot) const;

 protected:
  void OnLoadDataHandle(const std::string& slot) override;
  void OnSaveDataHandle(const std::string& slot, const std::optional<SlotSaveParam>& param) override;
  bool OnHasSlotHandle(const std::string& slot) const override;
  void OnDeleteSlotHandle(const std::string& slot) override;
  void OnDeleteSaveFileHandle() override { DeleteSlot({}, nullptr, nullptr); }
  void OnLoadSlotSaveParamHandle(const std::string& slot, const SlotParamHandle& callback) override;

 private:
  /// The JSON text in a file's bytes, which has then been found sound and been backed up.
  std::string Unpack(std::string_view bytes) const;
  void BackUpSaveFile(std::string_view bytes) const;
  void SaveSlotCapture(const std::string& slot, const Picture& icon) const;

  std::string _savePath;
  std::string _fileName;
  std::set<std::string> unreadable_slots_;
};

}  // namespace framework
