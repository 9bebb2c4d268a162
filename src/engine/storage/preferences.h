#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/shared.h"

namespace engine {

/// Small values that outlast the run, kept in the data folder: `Shared<Preferences>()`.
/// Each has a type, and reads as absent when it is asked for as another.
class Preferences {
 public:
  /// Reads the file. One that cannot be understood is set aside, and the preferences start empty.
  Preferences();
  /// Writes what has changed since the last Flush.
  ~Preferences();  // NOLINT(bugprone-exception-escape): as the definition says

  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }

  std::string GetString(std::string_view key, const std::string& fallback = {}) const {
    return Get(key, fallback);
  }
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }

  bool Has(std::string_view key) const { return values_.contains(key); }
  void Remove(const std::string& key);
  void Clear();

  /// Writes the file if anything has changed. A failure is logged and gives false.
  bool Flush();

 private:
  using Value = std::variant<std::string, int, float>;

  void Set(const std::string& key, Value value);

  template <class T>
  T Get(std::string_view key, const T& fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace engine
