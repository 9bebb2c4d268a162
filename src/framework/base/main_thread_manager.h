#pragma once

#include <memory>
#include <vector>

#include "framework/base/framework.h"

namespace framework {

/// A callback that waits in the queue until its work is marked finished.
struct MainThreadDelegete {
  explicit MainThreadDelegete(std::function<void()> callback) : finishHandle(std::move(callback)) {}

  /// Runs the callback, the first time only.
  void Finished();

  bool isFinish = false;
  std::function<void()> finishHandle;
};

/// Runs finished callbacks from the frame loop, in queue order. It has no lock: like all game code, it is
/// for the main thread alone.
class MainThreadManager : public Component {
 public:
  using Record = std::shared_ptr<MainThreadDelegete>;

  /// Made on demand; it outlives scenes.
  static MainThreadManager& Instance();
  static bool IsInit();
  /// Something to call on Instance(), for those who only want it made.
  void Init() {}

  /// Queues a record, unless it is queued already.
  void AddThread(const Record& record);
  /// Queues it as finished.
  void AddImmediatelyThread(const Record& record);
  void RunAction(std::function<void()> callback);
  void RemoveThread(const Record& record);

  void OnCreate() override;
  void OnFrame() override;

 private:
  std::vector<Record> delegeteList;
};

}  // namespace framework
