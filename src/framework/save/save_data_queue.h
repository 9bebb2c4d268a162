#pragma once

#include <deque>

#include "framework/save/base_save_data.h"

namespace framework {

/// Loads stores one after the other, and reports once: when all are loaded, or at the first failure.
class SaveDataQueue : public Referent {
 public:
  using SuccessHandle = std::function<void()>;
  using ErrorHandle = std::function<void(const std::string& reason)>;

  void Add(std::shared_ptr<BaseSaveData> store) { _cacheDatas.push_back(std::move(store)); }
  /// Ignored while a load is under way.
  void StartLoad(SuccessHandle success, ErrorHandle fail);
  /// Forgets the stores that are still waiting.
  void Stop();
  void Destroy();

 private:
  void Next();
  void LoadFail(const std::string& reason);

  std::deque<std::shared_ptr<BaseSaveData>> _cacheDatas;
  bool _isBusy = false;
  SuccessHandle _successHandle;
  ErrorHandle _failHandle;
};

}  // namespace framework
