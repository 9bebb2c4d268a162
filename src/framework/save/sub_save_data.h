#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/save/base_save_data.h"

namespace framework {

/// The usual base of a block that rides on a store: it keeps its owner and a dirty flag, and has a hook for
/// each occasion. Clearing the flag is the block's own business.
class SubSaveData : public ISubSaveData {
 public:
  void Internal_Init(BaseSaveData& store) final {
    owner = store;
    OnInitHandle();
  }
  void Internal_SaveDataBefore(const std::string& slot) final { OnSaveBeforeHandle(slot); }
  void Internal_SaveDataAfter(const std::string& slot) final { OnSaveAfterHandle(slot); }
  void Internal_LoadDataAfter(const std::string& slot) final { OnLoadAfterHandle(slot); }

  bool IsDirty() const override { return isDirty; }
  void SetDirty(bool dirty = true) { isDirty = dirty; }
  BaseSaveData& Owner() const { return *owner; }
  void SaveNow() const { owner->SaveDataNow(); }

  /// Whoever uses these two includes <nlohmann/json.hpp>.
  template <class T, class Json = nlohmann::json>
  static std::string ToJson(const T& value) {
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  /// Nothing when the text is not JSON of that type.
  template <class T, class Json = nlohmann::json>
  static std::optional<T> FromJson(std::string_view text) {
    try {
      return Json::parse(text).template get<T>();
    } catch (const typename Json::exception&) {
      return std::nullopt;
    }
  }

 protected:
  virtual void OnInitHandle() {}
  virtual void OnSaveBeforeHandle(const std::string& /*slot*/) {}
  virtual void OnSaveAfterHandle(const std::string& /*slot*/) {}
  virtual void OnLoadAfterHandle(const std::string& /*slot*/) {}

 private:
  bool isDirty = false;
  Ref<BaseSaveData> owner;
};

}  // namespace framework
