/*
 * Brings the kit up: makes the canvas, loads the settings and runs the start check. InitSystem
 * starts the download, while StartSystem leads to StartDelayCheck, which waits until settingData
 * is there, so neither has to wait for the other. DelayCheck then asks for the holiday mode, which
 * decides the rule for the day, and finishes with the privacy window. The settings can fall back
 * on a cached copy; the holiday mode has no such copy.
 */
#include "compliance/rules/format.h"
#include "compliance/system/system.h"
#include "compliance/windows/canvas.h"
#include "compliance/windows/privacy.h"
#include "compliance/windows/warnings.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/scene/builder.h"
#include "engine/storage/preferences.h"
#include "framework/base/instance.h"

namespace compliance {
namespace {

// Used with the preferences directly, so the key gets no account prefix and a custom save file
// does not affect it.
const std::string kCacheKey = "SettingDataCache";

void LogFailure(std::string_view setting, std::string_view address, const HttpReply& reply) {
  log::Error("{}:{}", setting, address);
  // A reply can also arrive intact and still not parse; it then has no error text of its own.
  log::Info("{}", reply.Failed() ? reply.error : "The reply makes no sense");
}

}  // namespace

AntiAddictionSystem* AntiAddictionSystem::TryInstance() {
  return framework::InstanceOf<AntiAddictionSystem>().get();
}

AntiAddictionSystem& AntiAddictionSystem::Instance() {
  // Has to be a reference: the assignment below fills the shared slot in which TryInstance looks.
  Ref<AntiAddictionSystem>& instance = framework::InstanceOf<AntiAddictionSystem>();
  if (!instance) instance = NewObject("AntiAddictionSystem").Add<AntiAddictionSystem>();
  return *instance;
}

void AntiAddictionSystem::InitSystem(Object* parent, std::string userId, std::optional<AntiData> antiData) {
  log::Info("Init AntiAddictionSystem");
  // A repeated call keeps the canvas and the account data of the first one and goes straight on to
  // the download.
  if (_hasInit) {
    log::Error("已经初始化过了");
  } else if (const AntiSetting* setting = AntiSetting::Instance(); setting && setting->IsOn()) {
    // When antiData is given, its own userId counts and the separate argument is ignored.
    _antiData = std::move(antiData).value_or(AntiData{.userId = std::move(userId)});
    CreateCanvas(parent);
    // From here on CheckPayAvailable applies its rules; before this it lets any amount that is not
    // negative through.
    _hasInit = true;
  } else {
    // Only a warning, since this is how the game is shipped.
    return log::Warning("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)");
  }
  Start(&AntiAddictionSystem::LoadSettingData);
}

void AntiAddictionSystem::CreateCanvas(Object* parent) {
  _antiCanvas = Instantiate("AntiCanvas", parent ? *parent : PersistentRoot()).Get<AntiCanvas>();
  _antiCanvas->Adjust(_antiData);
  Windows().Internal_Init(_antiCanvas->windowLayer.get());
  // InitSystem gets here once only. A second handler would raise OnBusyStateChanged twice for each
  // change.
  Windows().On_WindowChangeHandle.Add([] { Events().OnBusyStateChanged(); });
}

Routine AntiAddictionSystem::LoadSettingData() {
  const AntiSetting& setting = AntiSetting::Get();
  const std::string body = ToJson(AntiSettingRequestFormData{setting.projectName});
  log::Info("{}", body);
  const Transfer transfer(HttpRequest::Post(setting.isAntiDataUrl, "application/json", body));
  co_await transfer.Done();

  const HttpReply& reply = transfer.Reply();
  Preferences& preferences = Shared<Preferences>();
  // The reply is cached only after it has parsed, so a bad one cannot replace a good copy.
  if (!reply.Failed() && InitSettingData(reply.body)) {
    preferences.SetString(kCacheKey, reply.body);
    preferences.Flush();
  } else {
    LogFailure("isAntiDataUrl", setting.isAntiDataUrl, reply);
    if (!InitSettingData(preferences.GetString(kCacheKey))) {
      AddictionWarningWindow::Open(WarningType::failAnitSettingData);
    }
  }
  Events().OnLoadDataFinishHandle();
}

bool AntiAddictionSystem::InitSettingData(const std::string& text) {
  const auto response = FromJson<AntiSettingResponse>(text);
  if (!response || !response->data) return false;
  log::Info("{}", ToJson(*response->data));
  // A new object, not a change to the old one: timeLimitData may still point into the old
  // settings, and keeps that rule until CheckTimeLimit chooses again.
  settingData = std::make_shared<AntiSettingData>(*response->data);
  return true;
}

void AntiAddictionSystem::StartSystem() {
  log::Info("Start AntiAddictionSystem");
  After(0.5f, &AntiAddictionSystem::RestartSystem);
}

// Keeps waiting as long as there are no settings. If both the download and the cache fail, a later
// successful InitSystem call lets it go on.
Routine AntiAddictionSystem::StartDelayCheck() {
  while (!settingData) co_await NextFrame();
  const auto check = [this] { Start(&AntiAddictionSystem::DelayCheck); };
  if (AntiSetting::Get().isApplyAuditMode) {
    AddictionKindTipsWindow::Open(KindTipsType::warning, check);
  } else {
    check();
  }
}

Routine AntiAddictionSystem::DelayCheck() {
  // Adults need no time rule, so they skip the query and go on to the privacy check.
  if (!IsAdult()) {
    const std::string address = AntiSetting::General().isHolidayUrl;
    const Transfer transfer(HttpRequest::Get(address));
    co_await transfer.Done();

    const HttpReply& reply = transfer.Reply();
    if (const auto holiday = FromJson<HolidayData>(reply.body); holiday && !reply.Failed()) {
      log::Info("holidayMode:{}", holiday->result);
      // Acts on the rule of the previous check, so it has to run before CheckTimeLimit, which may
      // choose that rule again and tests the curfew at once. On the first start there is no rule
      // yet and it does nothing.
      RestoreLimitTimePeriod();
      CheckTimeLimit(holiday->result);
      CheckPayDate();
    } else {
      // No rule is chosen on this path, so timeLimitData stays as it was.
      LogFailure("isHolidayUrl", address, reply);
      AddictionWarningWindow::Open(WarningType::failHolidayData);
    }
  }
  CheckShowPrivacy();
}

// Sets only the holiday flag, then repeats two checks with the rule already in force; it does not
// choose another. Any successful reply other than the text 0 counts as a holiday.
Routine AntiAddictionSystem::RequestHoliday() {
  log::Info("开始请求节假日信息");
  const Transfer transfer(HttpRequest::Get(AntiSetting::General().isHolidayUrl));
  co_await transfer.Done();
  // No answer is no holiday.
  _isHoliday = !transfer.Reply().Failed() && transfer.Reply().body != "0";
  log::Info("今天是否是节假日：{}====={}", FlagToText(_isHoliday), transfer.Reply().body);
  CheckTimeEnd();
  CheckShowTime();
}

void AntiAddictionSystem::ShowPrivacy() { AddictionPrivacyWindow::Open(); }

void AntiAddictionSystem::CheckShowPrivacy() {
  if (AntiSetting::General().showPrivacy && !AntiSaveDB::HasAgreePrivacy.Get()) ShowPrivacy();
}

Object* AntiAddictionSystem::AntiUILayer() const {
  return _antiCanvas ? _antiCanvas->topLayer.get() : nullptr;
}

bool AntiAddictionSystem::IsBusy() { return !Windows().CurrentWindowName().empty(); }

bool AntiAddictionSystem::IsPlatformEnable() { return !IsConsole(Env().platform); }

bool AntiAddictionSystem::IsLanguageEnable() {
  return Env().language == SystemLanguage::kChinese || Env().language == SystemLanguage::kChineseSimplified;
}

bool AntiAddictionSystem::IsFullDisplay() {
  const Size size = Shared<Screen>().size;
  // Longer side against shorter, so turning the device changes nothing: 2400 by 1080 gives 2.22
  // and passes, 1920 by 1080 gives 1.78 and does not.
  return std::max(size.x, size.y) > 1.86 * std::min(size.x, size.y);
}

bool AntiAddictionSystem::IsLandscape() { return Shared<Screen>().size.x > Shared<Screen>().size.y; }

}  // namespace compliance
