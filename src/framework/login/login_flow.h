#pragma once

#include <functional>
#include <memory>
#include <string>

namespace framework {

class BaseSaveData;

/// The step of start-up that makes the saved values available.
class BaseLoginFlow {
 public:
  using SuccessHandle = std::function<void()>;
  using FailHandle = std::function<void(const std::string& reason)>;

  virtual ~BaseLoginFlow() = default;

  /// Only the first call counts.
  void Init(bool enable_slot);
  /// Ignored while a login is running. A handler may start the next one.
  void StartLogin(SuccessHandle success, FailHandle fail);
  void Destroy() { OnDestroyHandle(); }

  bool IsEnableSlot() const { return isEnableSlot; }
  /// How the last login ended.
  bool IsSuccess() const { return isSuccess; }

 protected:
  virtual void OnInitHandle() {}
  /// Logs in, and ends with one of the two reports below.
  virtual void OnLoginHandle() = 0;
  virtual void OnDestroyHandle() {}

  void LoginSuccessHandle();
  void LoginFailHandle(const std::string& reason);

 private:
  SuccessHandle successHnadle;
  FailHandle failHandle;
  bool isBusy = false;
  bool isInit = false;
  bool isEnableSlot = false;
  bool isSuccess = false;
};

/// Installs the file stores and loads them, all within StartLogin: "savedata", and with slots also "settings"
/// and "slotDescription".
class DefaultLoginFlow : public BaseLoginFlow {
 public:
  void LoadDataSuccessHandle() { OnLoadDataSuccessHandle(); }
  void LoadDataFailHandle(const std::string& reason) { LoginFailHandle(reason); }

 protected:
  void OnLoginHandle() override { StartLoadSaveData(); }
  virtual void OnLoadDataSuccessHandle() { LoginSuccessHandle(); }
  /// Only the main store keeps backups.
  virtual std::shared_ptr<BaseSaveData> CreateSaveData(const std::string& file_name, bool main_slot) const;
  virtual std::string SaveFolderPath() const;
  virtual std::string SaveFileName() const { return "savedata"; }

 private:
  void StartLoadSaveData();
};

/// The console keeps its saves as the desktop does.
class PS4LoginFlow : public DefaultLoginFlow {};

/// Has no login step of its own: it stays busy until it is told how the load ended.
class SteamLoginFlow : public BaseLoginFlow {
 public:
  void LoadDataSuccessHandle() { LoginSuccessHandle(); }
  void LoadDataFailHandle(const std::string& reason) { LoginFailHandle(reason); }

 protected:
  void OnLoginHandle() override {}
};

struct LoginFlow {
  /// The default flow, initialised, on every platform.
  static std::unique_ptr<BaseLoginFlow> CreateLoginFlow(bool enable_slot);
};

}  // namespace framework
