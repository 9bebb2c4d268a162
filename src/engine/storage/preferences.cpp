/*
 * Keeps typed values in a map that is loaded from a JSON file at construction. Changes touch only
 * the map and raise a flag; Flush, which the destructor also calls, writes the whole map when the
 * flag is up.
 */
#include "engine/storage/preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {

using Json = nlohmann::json;

Preferences::Preferences() : path_(std::filesystem::path(Env().data_folder) / "preferences.json") {
  try {
    const Json document = Json::parse(ReadFile(path_).value_or("{}"));
    // Valid JSON that is not an object, such as an array, makes get_ref throw, so it is set aside
    // like a syntax error.
    for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
      if (value.is_string()) values_[key] = value.get<std::string>();
      if (value.is_number_integer()) values_[key] = value.get<int>();
      if (value.is_number_float()) values_[key] = value.get<float>();
    }
  } catch (const std::exception& error) {
    log::Warning("{} cannot be read and is set aside: {}", path_, error.what());
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".damaged", ignored);
  }
}

// NOLINTNEXTLINE(bugprone-exception-escape): Flush catches a failed write; only want of memory is left.
Preferences::~Preferences() { Flush(); }

void Preferences::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  changed_ = true;
}

// Or-ing keeps the flag up for earlier unsaved changes when the key is absent.
void Preferences::Remove(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Preferences::Clear() {
  changed_ |= !values_.empty();
  values_.clear();
}

bool Preferences::Flush() {
  if (!changed_) return true;
  Json document = Json::object();
  for (const auto& [key, value] : values_) {
    document[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  try {
    // Bytes that are not UTF-8 become replacement characters; by default dump would throw an
    // exception that the handler below does not catch.
    ReplaceFile(path_, document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    // Cleared only after the write succeeds, so a later Flush tries again.
    changed_ = false;
  } catch (const std::system_error& error) {
    log::Error("the preferences cannot be written: {}", error.what());
  }
  return !changed_;
}

}  // namespace engine
