#pragma once

#include "compliance/setting.h"
#include "compliance/storage/save_db.h"
#include "engine/core/core.h"

namespace compliance {

struct AntiCanvas;

/// What a game starts the kit with.
struct AntiData {
  /// The resolution that the windows were designed for.
  float devWidth = 1920, devHeight = 1080;
  /// The player's account, which goes along with a registration.
  std::string userId;
};

/// The core of the kit: one component that outlives the scenes. A game calls InitSystem and StartSystem, and
/// if it sells anything, CheckPayAvailable and RecordPayAmount.
class AntiAddictionSystem : public Component {
 public:
  struct Signals {
    Signal<> OnPlayTimeChanged;
    /// A registration has succeeded.
    Signal<> OnTimeUIStateChanged;
    /// The download of the settings has ended, well or badly.
    Signal<> OnLoadDataFinishHandle;
    /// One of the kit's windows has opened or closed.
    Signal<> OnBusyStateChanged;
  };

  /// Made on first use.
  static AntiAddictionSystem& Instance();
  static AntiAddictionSystem* TryInstance();
  /// They can be listened to before the kit exists.
  static Signals& Events() { return Shared<Signals>(); }

  /// Null until a download, or the cache, has given some.
  std::shared_ptr<AntiSettingData> settingData;
  /// The rule in force, or null. It lies within the settings that it was chosen from, and keeps them alive.
  std::shared_ptr<AntiTimeLimitSetting> timeLimitData;

  // start_up.cpp

  /// Makes the canvas and downloads the settings. A second call only downloads them again.
  void InitSystem(Object* parent = nullptr, std::string userId = {}, std::optional<AntiData> antiData = {});
  /// Runs the start check in half a second, or else as soon as there are settings.
  void StartSystem();
  void RestartSystem() { Start(&AntiAddictionSystem::StartDelayCheck); }
  void ShowPrivacy();
  void CheckShowPrivacy();
  /// For a back end that answers the holiday query in plain text.
  Routine RequestHoliday();

  bool HasInit() const { return _hasInit; }
  bool IsHoliday() const { return _isHoliday; }
  const std::string& UserId() const { return _antiData.userId; }
  /// Above the windows. Null before InitSystem.
  Object* AntiUILayer() const;
  /// Whether one of the kit's windows is open.
  static bool IsBusy();
  static bool IsPlatformEnable();
  static bool IsLanguageEnable();
  static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
  static bool IsFullDisplay();
  static bool IsLandscape();

  // registration.cpp

  bool IsGuest() const { return AntiSaveDB::IsGuest.Get(); }
  bool IsRegistered() const { return IsGuest() || !AntiSaveDB::BirthDay.Get().empty(); }
  /// -1 without a birth date.
  int CurrentAge() const;
  bool IsAdult() const { return CurrentAge() > 17; }
  void CheckRegister();
  /// Keeps the birth date of a verified identity number, and nothing else of it.
  void Internal_RegisterSuccess(const std::string& id);
  void CleanRegisterInfo();
  void CleanAllInfo();
  void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
    AntiSaveSystem::SetCustomSaveFile(std::move(file));
  }

  // play_time.cpp

  /// Chooses the rule for today, and holds the player to it.
  void CheckTimeLimit(int holidayMode);
  static AntiTimeLimitSetting* GetTimeLimitData(AntiTimeLimitData& limitData, int holidayMode);
  void CheckTimeLimitState();
  void InvokeCheckTimeLimitState(float time) { After(time, &AntiAddictionSystem::CheckTimeLimitState); }
  void CheckShowTime();
  /// The day's allowance.
  void CheckTimeEnd();
  /// The curfew. True when the player has to stop.
  bool CheckTimeLimitQuantum();
  /// Starts a new count on a new day.
  void CheckDay();
  void RestoreLimitTimePeriod();
  void StopLimitTimePeriod();

  bool IsTimeLimit() const { return IsGuest() || !IsAdult(); }
  bool IsInLimitTime() const;
  bool IsCanShowTimeUI() const { return IsRegistered() && HasAllowance(); }
  int PlayedSeconds() const { return PlayCount().Get(); }
  void SetPlayedSeconds(int seconds) { PlayCount().Set(seconds); }
  int AllowPlaySeconds() const { return HasAllowance() ? timeLimitData->limitAccumulativeValue : 0; }
  int RemainSeconds() const;
  int PlayedMinutes() const { return PlayedSeconds() / 60; }
  int AllowPlayMinutes() const;
  int RemainMinutes() const;

  // spending.cpp. Amounts are in fen.

  /// To ask before charging. A cap that stands in the way shows its warning.
  bool CheckPayAvailable(int amount);
  /// To call after charging.
  void RecordPayAmount(int amount);
  void AddPayAmount(int amount);
  /// Empties the totals of the periods that have ended.
  void CheckPayDate();
  void CleanPayInfo();
  /// CleanPayInfo without the saving.
  static void ZeroPayAmounts();

  // These four give kNoCap where there is no such thing.
  int CurrentLimitPayAmount(PayLimitType type) const;
  int RemainPayAmount(PayLimitType type) const;
  static int PayAmount(PayLimitType type);
  static int GetLimitPayAmount(int age, PayLimitType type);
  static const AntiPayRange* GetLimitPaySetting(int age);
  const AntiPayRange* GetLimitPaySetting() const { return GetLimitPaySetting(CurrentAge()); }

  void OnCreate() override { Self().Persist(); }
  /// Counts play time.
  void OnFrame() override;

 private:
  void CreateCanvas(Object* parent);
  Routine LoadSettingData();
  /// False, and nothing changes, when the text holds no settings.
  bool InitSettingData(const std::string& text);
  Routine StartDelayCheck();
  Routine DelayCheck();

  bool HasAllowance() const { return timeLimitData && timeLimitData->isLimitAccumulative && !IsAdult(); }
  StoredInt PlayCount() const { return IsGuest() ? AntiSaveDB::GuestPlaySeconds : AntiSaveDB::PlaySeconds; }

  /// The game time up to which play has been counted.
  double lastTime = 0;
  bool isTimeEnd = false;
  bool _isHoliday = false;
  bool _hasInit = false;
  AntiData _antiData;
  Ref<AntiCanvas> _antiCanvas;
};

inline AntiAddictionSystem& Kit() { return AntiAddictionSystem::Instance(); }

}  // namespace compliance
