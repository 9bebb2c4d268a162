/*
 * Passes reads and writes straight to the shared engine preferences, so no copy of the values is
 * kept here. A write or removal changes the preferences first and then asks for an automatic save,
 * and the save handler flushes them and reports how that went.
 */
#include "framework/save/preferences_save_data.h"

#include "engine/storage/preferences.h"

namespace framework {

void SaveDataForPreferences::OnInitHandle() {
  BaseAutoSaveData::OnInitHandle();
  // Success is reported during initialisation, because reads go straight to the preferences and
  // nothing has to be fetched first.
  LoadDataSuccess({}, {});
}

void SaveDataForPreferences::SetData(const std::string& key, const std::string& value) {
  Shared<Preferences>().SetString(key, value);
  // This comes after the write, so a save started from here already finds the new value.
  AutoSave();
}

void SaveDataForPreferences::SetData(const std::string& key, float value) {
  Shared<Preferences>().SetFloat(key, value);
  AutoSave();
}

void SaveDataForPreferences::SetData(const std::string& key, int value) {
  Shared<Preferences>().SetInt(key, value);
  AutoSave();
}

std::string SaveDataForPreferences::GetData(const std::string& key, const std::string& fallback) const {
  return Shared<Preferences>().GetString(key, fallback);
}

float SaveDataForPreferences::GetData(const std::string& key, float fallback) const {
  return Shared<Preferences>().GetFloat(key, fallback);
}

int SaveDataForPreferences::GetData(const std::string& key, int fallback) const {
  return Shared<Preferences>().GetInt(key, fallback);
}

bool SaveDataForPreferences::HasData(const std::string& key) const { return Shared<Preferences>().Has(key); }

void SaveDataForPreferences::DeleteData(const std::string& key) {
  Shared<Preferences>().Remove(key);
  AutoSave();
}

void SaveDataForPreferences::DeleteAllData() {
  log::Error(
      "The save system supports several save slots; to prevent errors, the preferences store may not delete "
      "all data");
}

void SaveDataForPreferences::OnDeleteSaveFileHandle() { Shared<Preferences>().Clear(); }

void SaveDataForPreferences::OnSaveDataHandle(const std::string& slot, const std::optional<SlotSaveParam>&) {
  // Returning here keeps a failed flush from being reported as a success as well.
  if (!Shared<Preferences>().Flush()) return SaveFail("the preferences cannot be written", slot);
  LogInfo("SaveDataForPreferences saved");
  SaveSuccess(slot);
}

}  // namespace framework
