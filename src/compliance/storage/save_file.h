#pragma once

#include <map>
#include <memory>
#include <string>

namespace compliance {

/// Where the kit keeps its values, apart from the game's saves. Keys carry the account, so that several
/// accounts can share a device.
class AntiBaseSaveFile {
 public:
  using Key = const std::string&;

  explicit AntiBaseSaveFile(std::string account = {}) : _account(std::move(account)) {}
  virtual ~AntiBaseSaveFile() = default;

  void SetString(Key key, const std::string& value) { SetStringImplement(ExchangeKey(key), value); }
  void SetFloat(Key key, float value) { SetFloatImplement(ExchangeKey(key), value); }
  void SetInt(Key key, int value) { SetIntImplement(ExchangeKey(key), value); }
  std::string GetString(Key key, const std::string& fallback = {}) const {
    return GetStringImplement(ExchangeKey(key), fallback);
  }
  float GetFloat(Key key, float fallback = 0) const { return GetFloatImplement(ExchangeKey(key), fallback); }
  int GetInt(Key key, int fallback = 0) const { return GetIntImplement(ExchangeKey(key), fallback); }
  void Save() { SaveNowImplement(); }

  std::string ExchangeKey(Key key) const { return "Anti_" + (_account.empty() ? key : _account + '_' + key); }

 private:
  virtual void SetStringImplement(Key key, const std::string& value) = 0;
  virtual std::string GetStringImplement(Key key, const std::string& fallback) const = 0;
  virtual void SetFloatImplement(Key key, float value) = 0;
  virtual float GetFloatImplement(Key key, float fallback) const = 0;
  virtual void SetIntImplement(Key key, int value) = 0;
  virtual int GetIntImplement(Key key, int fallback) const = 0;
  virtual void SaveNowImplement() = 0;

  std::string _account;
};

/// Keeps them in the engine's preferences.
class AntiSaveFileForPreferences : public AntiBaseSaveFile {
 public:
  using AntiBaseSaveFile::AntiBaseSaveFile;

 private:
  void SetStringImplement(Key key, const std::string& value) override;
  std::string GetStringImplement(Key key, const std::string& fallback) const override;
  void SetFloatImplement(Key key, float value) override;
  float GetFloatImplement(Key key, float fallback) const override;
  void SetIntImplement(Key key, int value) override;
  int GetIntImplement(Key key, int fallback) const override;
  void SaveNowImplement() override;
};

/// Keeps them in memory, as texts. A number whose text does not parse reads as 0.
class AntiDictionarySaveFile : public AntiBaseSaveFile {
 public:
  // These two take keys that have their prefix already.
  void CacheValue(Key key, const std::string& value) { cacheData[key] = value; }
  bool HasData(Key key) const { return cacheData.contains(key); }

 private:
  void SetStringImplement(Key key, const std::string& value) override { CacheValue(key, value); }
  std::string GetStringImplement(Key key, const std::string& fallback) const override;
  void SetFloatImplement(Key key, float value) override;
  float GetFloatImplement(Key key, float fallback) const override;
  void SetIntImplement(Key key, int value) override { CacheValue(key, std::to_string(value)); }
  int GetIntImplement(Key key, int fallback) const override;
  void SaveNowImplement() override {}

  std::map<std::string, std::string> cacheData;
};

/// The store that is in use.
struct AntiSaveSystem {
  using Key = AntiBaseSaveFile::Key;

  /// The preferences, with no account, until another is installed.
  static AntiBaseSaveFile& SaveFile();
  /// Null brings the default back.
  static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file);

  static void SetString(Key key, const std::string& value) { SaveFile().SetString(key, value); }
  static void SetFloat(Key key, float value) { SaveFile().SetFloat(key, value); }
  static void SetInt(Key key, int value) { SaveFile().SetInt(key, value); }
  static std::string GetString(Key key, const std::string& fallback = {}) {
    return SaveFile().GetString(key, fallback);
  }
  static float GetFloat(Key key, float fallback = 0) { return SaveFile().GetFloat(key, fallback); }
  static int GetInt(Key key, int fallback = 0) { return SaveFile().GetInt(key, fallback); }
  static void Save() { SaveFile().Save(); }
};

}  // namespace compliance
