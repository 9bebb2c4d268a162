/*
 * Joins two sources of settings: the publisher's asset, read once into the shared Loaded, and the
 * data downloaded by the running kit. The static getters reach the downloaded part through
 * antiSettingData, which gives an empty record until the kit has some. Texts with slots are filled
 * on each call, so they follow the data of the moment.
 */
#include "compliance/setting.h"

#include <algorithm>

#include "compliance/rules/format.h"
#include "compliance/system/system.h"
#include "engine/core/assets.h"
#include "engine/core/commands.h"
#include "engine/scene/check.h"

namespace compliance {
namespace {

constexpr std::string_view kAsset = "AntiSetting.yaml";

/// In the back end's order.
constexpr std::array kPayLimitTypes{PayLimitType::Once,  PayLimitType::Day,  PayLimitType::Week,
                                    PayLimitType::Month, PayLimitType::Year, PayLimitType::Permanent};

AntiSetting Read(Reader& reader) {
  AntiSetting setting;
  reader.Try(Node{.line = 1, .file = kAsset},
             [&] { ReadValue(setting, Shared<Assets>().Document(kAsset), reader); });
  return setting;
}

// `found` and `setting` are initialised before the constructor body runs, although they are
// declared below it. Faults in the asset are logged and don't stop the load.
struct Loaded {
  Loaded() {
    if (!found) return;
    std::vector<Fault> faults;
    Reader reader{faults};
    setting = Read(reader);
    for (const Fault& fault : faults) log::Error("{}", fault.ToString());
  }

  bool found = Shared<Assets>().Has(kAsset);
  AntiSetting setting;
};

// The asset check uses the same Read as the game, but its faults go to the reader of the check. A
// missing asset is no fault here.
AT_PROGRAM_START(AddAssetCheck([](Reader& reader) {
  if (Shared<Assets>().Has(kAsset)) Read(reader);
}));

/// The kit, once it has settings.
const AntiAddictionSystem* KitWithSettings() {
  const AntiAddictionSystem* kit = AntiAddictionSystem::TryInstance();
  return kit && kit->settingData ? kit : nullptr;
}

}  // namespace

AntiSetting* AntiSetting::Instance() {
  if (Shared<Loaded>().found) return &Get();
  log::Error("项目未设置AntiSetting");
  return nullptr;
}

AntiSetting& AntiSetting::Get() { return Shared<Loaded>().setting; }

void AntiSetting::UseBackend(std::string project, std::string_view host) {
  projectName = std::move(project);
  isAntiDataUrl = host;
  // The host has to be stored first, because OnBackend takes it from `isAntiDataUrl`. A path given
  // with the host is cut off.
  isAntiDataUrl = OnBackend("/tessel/projectAntiAddictionSetting");
}

std::string AntiSetting::OnBackend(std::string_view path) const {
  const size_t scheme_end = isAntiDataUrl.find("://");
  const size_t host = scheme_end == std::string::npos ? 0 : scheme_end + 3;
  // After "https" the separator is at 5, so the search starts at 8 and passes over the slashes of
  // the scheme. If no other slash follows, find gives npos and the whole text is kept.
  return isAntiDataUrl.substr(0, isAntiDataUrl.find('/', host)).append(path);
}

const AntiSettingData& AntiSetting::antiSettingData() {
  // Static, so that the reference returned stays valid when there is no download.
  static const AntiSettingData kNothing;
  return KitWithSettings() ? *KitWithSettings()->settingData : kNothing;
}

AgeTipType AntiSetting::aboveAge() {
  const int rating = Project().aboveAge;
  // Checked before the cast, as the number comes from outside: 2 gives Sixteen, while 7 falls back
  // to Eight.
  return rating == 1 || rating == 2 ? static_cast<AgeTipType>(rating) : AgeTipType::Eight;
}

const std::string& AntiSetting::SpendingText() {
  return Project().hasPayContent ? General().payText : General().noPayText;
}

std::string AntiSetting::warningText() {
  // Slot {0} takes the time limit text and {1} the spending text.
  return FillIn(General().warningText, {General().timeLimitText, SpendingText()});
}

std::string AntiSetting::timeEndText() {
  const int rate = General().limitTimeTextRate;
  // Rates other than -1 and 1 are shown as 0.
  return FillIn(General().timeEndText, {std::to_string(rate == -1 || rate == 1 ? rate : 0)});
}

std::string AntiSetting::registerSuccessText_UnderAge() {
  return FillIn(General().registerSuccessText_UnderAge, {General().timeLimitText});
}

std::string AntiSetting::isContactInformation() {
  // The built-in text serves only until settings arrive; after that even an empty downloaded value
  // is returned.
  return KitWithSettings() ? General().isContactInformation
                           : "如需帮助，请通过您获得本游戏的商店页面与我们联系。";
}

std::string AntiSetting::isGameUrl() {
  const bool chinese = AntiAddictionSystem::IsLanguageEnable();
  if (KitWithSettings()) return chinese ? General().isGameUrl : General().isGameEnUrl;
  return Get().OnBackend(chinese ? "/download/" : "/en/download/");
}

int AntiSetting::GetPayLimitType(PayLimitType type) {
  // The position in the table is the answer, not the enum's own value: Month is 2 in PayLimitType
  // but 3 here. None isn't in the table and gives -1.
  const auto found = std::ranges::find(kPayLimitTypes, type);
  return found == kPayLimitTypes.end() ? -1 : static_cast<int>(found - kPayLimitTypes.begin());
}

int AntiSetting::GetPayLimitType(WarningType type) {
  if (type < WarningType::limitPayOnce || type > WarningType::limitPayPermanent) return -1;
  // Works only while the limitPay values stay together and in the back end's order: limitPayMonth
  // is 7 - 4 = 3.
  return static_cast<int>(type) - static_cast<int>(WarningType::limitPayOnce);
}

}  // namespace compliance
