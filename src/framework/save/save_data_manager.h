#pragma once

#include "framework/save/base_save_data.h"
#include "framework/save/save_event_dispatcher.h"

namespace framework {

/// The game's door to its saved values. Everything goes to the default store.
class SaveDataManager {
 public:
  /// Until one is set, a store over the preferences.
  static BaseSaveData& Default();
  /// Disposes the store that it replaces.
  static void SetDefault(std::shared_ptr<BaseSaveData> store);
  /// The store of values that belong to no slot; the default store until one is set.
  static BaseSaveData& Global();
  static void SetGlobal(std::shared_ptr<BaseSaveData> store);
  /// There is no cloud on this platform, so this is the default store too.
  static BaseSaveData& iCloud() { return Default(); }

  /// The events of whichever store was last set.
  static SaveEventDispatcher& defaultEvent();
  static SaveEventDispatcher& globalEvent();

  static void SetData(const std::string& key, int value) { Default().SetInt(key, value); }
  static void SetData(const std::string& key, float value) { Default().SetFloat(key, value); }
  static void SetData(const std::string& key, bool value) { Default().SetBool(key, value); }
  static void SetData(const std::string& key, const std::string& value) { Default().SetString(key, value); }
  static void SetData(const std::string& key, const char* value) { Default().SetString(key, value); }
  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  static void SetData(const std::string& key, Enum value) {
    Default().SetEnum(key, value);
  }

  static int GetData(const std::string& key, int fallback) { return Default().GetInt(key, fallback); }
  static float GetData(const std::string& key, float fallback) { return Default().GetFloat(key, fallback); }
  static bool GetData(const std::string& key, bool fallback) { return Default().GetBool(key, fallback); }
  static std::string GetData(const std::string& key, const std::string& fallback) {
    return Default().GetString(key, fallback);
  }
  static std::string GetData(const std::string& key, const char* fallback) {
    return Default().GetString(key, fallback);
  }
  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  static int GetData(const std::string& key, Enum fallback) {
    return Default().GetEnum(key, fallback);
  }

  static bool HasData(const std::string& key) { return Default().HasKey(key); }
  static void DeleteData(const std::string& key) { Default().DeleteKey(key); }
  static void DeleteAllData() { Default().DeleteAll(); }

  static void SaveNow() { Default().SaveDataNow(); }
  static void Save() { SaveNow(); }
  static void DeleteSaveFile() { Default().DeleteSaveFile(); }
};

}  // namespace framework
