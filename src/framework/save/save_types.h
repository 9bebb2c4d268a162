#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/base/framework.h"

namespace engine {
struct Picture;
}

namespace framework {

struct SaveConstant {
  /// The automatic save goes to no slot, that is, to the store's main file.
  static constexpr const char* AUTO_SAVE_SLOT_NAME = "";
};

struct BaseSaveSetting {
  virtual ~BaseSaveSetting() = default;

  /// Whether the store logs what it does.
  bool debugMode = false;
  /// The least game time between two automatic saves, in seconds.
  float saveInterval = 5;
};

/// What is saved with a slot besides its values.
struct SlotSaveParam {
  std::shared_ptr<const Picture> icon;
};

using SuccessHandle = std::function<void(const std::string& slot)>;
using ErrorHandle = std::function<void(const std::string& slot, const std::string& reason)>;
using SlotParamHandle = std::function<void(const SlotSaveParam&)>;

using SlotEvent = Signal<const std::string&>;
/// The slot, then the reason.
using SlotErrorEvent = Signal<const std::string&, const std::string&>;

/// Calls a callback if there is one. It takes a copy, so the callback may replace itself.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace framework
