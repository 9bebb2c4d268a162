/*
 * Keeps the values in memory and exchanges them with the disk, one file of packed JSON for each
 * slot. Setters change the cache and call AutoSave, which leads to OnSaveDataHandle; loading
 * reads, unpacks and checks a file before its text replaces the cache. unreadable_slots_ links the
 * two: a failed load puts its slot there, and saves then leave that file alone.
 */
#include "framework/save/file_save_data.h"

#include <system_error>

#include "engine/graphics/picture.h"
#include "engine/storage/files.h"

namespace framework {
namespace {

/// Slot names end up in file names, and some of them are read from the file of slot descriptions.
bool IsSlotName(std::string_view slot) { return slot.find_first_of(std::string_view("/\0", 2)) == slot.npos; }

// Returns its argument so that it can stand inside the expression that builds a path. "a/b"
// throws; the empty name of the main save passes.
const std::string& CheckSlotName(const std::string& slot) {
  if (!IsSlotName(slot)) throw std::invalid_argument(fmt::format("\"{}\" cannot name a slot", slot));
  return slot;
}

std::string WithSuffix(const std::string& name, const std::string& suffix) {
  return suffix.empty() ? name : name + '_' + suffix;
}

// Logs and rethrows, so that OnSaveDataHandle can turn the error into a failed save.
void WriteFile(const std::string& path, std::string_view bytes) {
  try {
    ReplaceFile(path, bytes);
  } catch (const std::system_error& error) {
    log::Error("文件写入失败{}:{}", path, error.what());
    throw;
  }
}

}  // namespace

void BaseFileSaveData::SetData(const std::string& key, const std::string& value) {
  cacheData.Set(key, value);
  AutoSave();
}

std::string BaseFileSaveData::GetData(const std::string& key, const std::string& fallback) const {
  const std::string* value = cacheData.Find(key);
  return value ? *value : fallback;
}

void BaseFileSaveData::DeleteData(const std::string& key) {
  if (cacheData.Remove(key)) AutoSave();
}

void BaseFileSaveData::DeleteAllData() {
  cacheData = {};
  AutoSave();
}

SaveDataForFile::SaveDataForFile(std::string user_id, std::string save_path, std::string file_name,
                                 std::shared_ptr<BaseSaveSetting> setting)
    : BaseFileSaveData(std::move(user_id), std::move(setting)),
      _savePath(std::move(save_path)),
      _fileName(std::move(file_name)) {}

const SaveSettingForFile* SaveDataForFile::CurrentSetting() const {
  return dynamic_cast<const SaveSettingForFile*>(&Setting());
}

std::string SaveDataForFile::FileName() const { return WithSuffix(_fileName, UserId()); }

// File name savedata, user id 7 and slot 2 give savedata_7_2.sav; with an empty slot it is
// savedata_7.sav.
std::string SaveDataForFile::GetFilePath(const std::string& slot) const {
  return fmt::format("{}/{}.sav", FolderPath(), WithSuffix(FileName(), CheckSlotName(slot)));
}

std::string SaveDataForFile::BackupFilePath() const {
  using namespace std::chrono;
  const local_seconds now = Env().calendar();
  const local_days today = floor<days>(now);
  const year_month_day date(today);
  const hh_mm_ss time(now - today);
  // The parts are not padded with zeros: at 14:07 the name ends in 147.sav.
  return fmt::format("{}/{}_{}{}{}{}{}.sav", BackupFolderPath(), FileName(), int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
                     time.minutes().count());
}

std::string SaveDataForFile::GetCapturePath(const std::string& slot) const {
  return CaptureFolder() + CheckSlotName(slot) + ".png";
}

void SaveDataForFile::OnLoadDataHandle(const std::string& slot) {
  std::string path;
  std::optional<std::string> bytes;
  std::string json;
  try {
    path = GetFilePath(slot);
    LogInfo("{}{}", FileExists(path) ? "发现存档：" : "未找到存档文件：", path);
    bytes = ReadFile(path);
    // Without bytes, json stays empty and still goes to LoadDataSuccess, so a missing file is not
    // treated as a read error.
    if (bytes) json = Unpack(*bytes);
  } catch (const std::exception& error) {
    // Marked before the report, because a listener of the failure may save at once, and that save
    // must already leave the file alone.
    unreadable_slots_.insert(slot);
    LoadDataFail(error.what(), slot);
    LogInfo("存档读取失败：{}==={}", error.what(), path);
    return;
  }
  // Cleared before the report, because LoadDataSuccess makes the store save at once, and that save
  // would otherwise be refused.
  unreadable_slots_.erase(slot);
  LoadDataSuccess(json, slot);
  LogInfo("读取存档成功：{}===数据量:{}", path, bytes ? bytes->size() : 0);
}

std::string SaveDataForFile::Unpack(std::string_view bytes) const {
  log::Info("LoadSaveData");
  std::string json = BytesToString(bytes);
  // No save is ever written empty, but a power cut can leave a file of zero bytes, which reads as one.
  if (json.empty()) throw DamagedSave("the save holds no text");
  // Only a file that parses may take the place of this minute's backup.
  JsonToValues(json);
  if (CurrentSetting() && CurrentSetting()->autoBackup) BackUpSaveFile(bytes);
  return json;
}

// A backup that cannot be written is logged and does not fail the load.
void SaveDataForFile::BackUpSaveFile(std::string_view bytes) const {
  try {
    ReplaceFile(BackupFilePath(), bytes);
  } catch (const std::system_error& error) {
    log::Error("拷贝文件失败：{}", error.what());
  }
}

void SaveDataForFile::OnSaveDataHandle(const std::string& slot, const std::optional<SlotSaveParam>& param) {
  const std::string json = JsonData();
  try {
    const std::string path = GetFilePath(slot);
    // Once the file has been deleted there is nothing left to preserve, so the slot can be written
    // although its mark remains.
    if (unreadable_slots_.contains(slot) && FileExists(path)) {
      throw DamagedSave(path + " could not be loaded, and is kept as it is");
    }
    WriteFile(path, StringToBytes(json));
    unreadable_slots_.erase(slot);
    if (param && param->icon) SaveSlotCapture(slot, *param->icon);
  } catch (const std::exception& error) {
    SaveFail(error.what(), slot);
    LogInfo("存档保存失败：{}", error.what());
    return;
  }
  // Outside the try block, so that an exception from a listener does not report a finished save as
  // failed.
  SaveSuccess(slot);
  LogInfo("存档保存成功：{}", json);
}

bool SaveDataForFile::OnHasSlotHandle(const std::string& slot) const {
  // The name is tested first because GetFilePath throws on a bad one; here the answer is simply
  // no.
  return IsSlotName(slot) && FileExists(GetFilePath(slot));
}

void SaveDataForFile::OnDeleteSlotHandle(const std::string& slot) {
  try {
    RemoveFile(GetFilePath(slot));
  } catch (const std::exception& error) {
    return DeleteFail(error.what(), slot);
  }
  DeleteSuccess(slot);
}

void SaveDataForFile::OnLoadSlotSaveParamHandle(const std::string& slot, const SlotParamHandle& callback) {
  if (callback) callback({LoadSlotCapture(slot)});
}

void SaveDataForFile::SaveSlotCapture(const std::string& slot, const Picture& icon) const {
  WriteFile(GetCapturePath(slot), EncodePng(icon));
}

std::shared_ptr<const Picture> SaveDataForFile::LoadSlotCapture(const std::string& slot) const {
  // GetCapturePath would throw on a bad name, so that is ruled out before the path is built.
  if (!IsSlotName(slot) || !FileExists(GetCapturePath(slot))) return nullptr;
  try {
    return std::make_shared<const Picture>(ReadPng(GetCapturePath(slot)));
  } catch (const SceneError& error) {
    log::Error("截图读取失败：{}===={}", slot, error.what());
    return nullptr;
  }
}

}  // namespace framework
