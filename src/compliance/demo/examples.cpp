// The components of the scene "complianceDemo".

#include <fmt/format.h>

#include "compliance/publishing/publish_information.h"
#include "compliance/rules/format.h"
#include "compliance/system/system.h"
#include "compliance/widgets/toast.h"
#include "engine/ui/input_field.h"
#include "framework/base/number_text.h"

namespace compliance {
namespace {

using Lines = std::vector<std::string>;

void DescribePlayTime(const AntiAddictionSystem& kit, Lines& lines) {
  const AntiTimeLimitSetting* rule = kit.timeLimitData.get();
  // No rule means no play today, so nothing else is listed. Otherwise the two limits are
  // independent, and a rule with both gets two lines.
  if (!rule) return lines.push_back("今天不可游玩");
  if (rule->isLimitAccumulative) {
    lines.push_back(
        fmt::format("今日剩余可游玩时间：{}分/{}分", kit.RemainMinutes(), kit.AllowPlayMinutes()));
  }
  if (rule->isLimitTimePeriod) {
    const AntiDate_HMS &start = rule->startTime, &end = rule->endTime;
    lines.push_back(fmt::format("今日可游玩时间段：{}:{}:{} / {}:{}:{}分", start.hour, start.minute,
                                start.second, end.hour, end.minute, end.second));
  }
}

void DescribeCaps(const AntiAddictionSystem& kit, Lines& lines) {
  using enum PayLimitType;
  // A cap of kNoCap gets no line. Caps are in fen, so 5000 is shown as 50.
  if (const int cap = kit.CurrentLimitPayAmount(Once); cap != kNoCap) {
    lines.push_back(fmt::format("单次消费限制：{}元", cap / 100));
  }
  // These caps build up over a period, so unlike the single payment they also show what is left.
  for (const auto& [type, word] :
       {std::pair{Day, "每日"}, {Week, "每周"}, {Month, "每月"}, {Year, "每年"}, {Permanent, "永久"}}) {
    const int cap = kit.CurrentLimitPayAmount(type);
    if (cap == kNoCap) continue;
    // Dividing by 100.0 keeps the fen: 1250 left is shown as 12.5.
    lines.push_back(fmt::format("{}消费限制（可消费/总限额）：{}元 / {}元", word,
                                kit.RemainPayAmount(type) / 100.0, cap / 100.0));
  }
}

// Gives one line of text for each fact about the player. Without a kit or its settings there is
// only a notice, and the limits are listed only for those who are not adults.
Lines Describe(const AntiAddictionSystem* kit) {
  if (!kit || !kit->settingData) return {"尚未获取到AntiSettingData数据"};
  Lines lines{
      fmt::format("防沉迷系统是否初始化：{}", FlagToText(kit->HasInit())),
      fmt::format("当前是否实名制：{}", FlagToText(kit->IsRegistered())),
      fmt::format("当前是否游客模式：{}", FlagToText(kit->IsGuest())),
      fmt::format("当前年龄是{}周岁  是否是成年人：{}", kit->CurrentAge(), FlagToText(kit->IsAdult())),
      fmt::format("当前是否是法定节假日：{}", FlagToText(kit->IsHoliday())),
      fmt::format("当前是否是宵禁时间：{}", FlagToText(kit->IsInLimitTime()))};
  if (kit->IsAdult()) {
    lines.push_back("当前实名身份为成年人");
  } else {
    DescribePlayTime(*kit, lines);
    DescribeCaps(*kit, lines);
  }
  return lines;
}

}  // namespace

/// Drives the kit from buttons, and reads out what it makes of the player.
struct AntiAdictionExample : Component {
  /// In fen.
  Ref<InputField> payAmountText;
  // Shows the lines of Describe, with a blank line between them.
  Ref<Label> playerInfoText;
  FIELDS(payAmountText, playerInfoText)

  void ClickInitSystem() {
    // Drops the account's file that Login may have set, before the system is initialised.
    Kit().SetCustomSaveFile(nullptr);
    Kit().InitSystem();
  }

  void ClickStartSystem() { Kit().StartSystem(); }

  void ClickPay() {
    // The typed number is already in fen and is not converted: 600 means 6 yuan.
    const int amount = framework::TextToInt(payAmountText->text);
    // The check must come before the recording; a refused payment records nothing and shows no
    // success message.
    if (!Kit().CheckPayAvailable(amount)) return;
    Kit().RecordPayAmount(amount);
    AntiMessageBoard::ShowMessage(fmt::format("充值成功，充值金额{}分", amount));
    UpdatePlayerInfo();
  }

  void ClickClean() {
    Kit().CleanAllInfo();
    UpdatePlayerInfo();
  }

  void LoginA() { Login("user1"); }
  void LoginB() { Login("user2"); }

  // The file for the account has to be in place before the system starts, so that the start works
  // with that account's data.
  void Login(const std::string& account) {
    Kit().SetCustomSaveFile(std::make_shared<AntiSaveFileForPreferences>(account));
    Kit().StartSystem();
  }

  void UpdatePlayerInfo() {
    // TryInstance may give null, which Describe answers with its notice, so this can run before
    // the kit exists.
    playerInfoText->text = fmt::to_string(fmt::join(Describe(AntiAddictionSystem::TryInstance()), "\n\n"));
  }

  void OnFrame() override {
    // Building the text formats many strings, so it is done on every hundredth frame only; paying
    // and cleaning refresh it at once.
    if (Time().frame % 100 == 0) UpdatePlayerInfo();
  }

  // Login needs an account, so LoginA and LoginB stand in for it here.
  ACTIONS(&AntiAdictionExample::ClickInitSystem, &AntiAdictionExample::ClickStartSystem,
          &AntiAdictionExample::ClickPay, &AntiAdictionExample::ClickClean, &AntiAdictionExample::LoginA,
          &AntiAdictionExample::LoginB, &AntiAdictionExample::UpdatePlayerInfo)
};

/// Fetches the plate of the project whose name is typed in.
struct PublishInformationExample : Component {
  // Takes the plate when the request succeeds and a failure notice when it does not.
  Ref<Label> text;
  Ref<InputField> inputField;
  FIELDS(text, inputField)

  void OnCreate() override { inputField->text = "TESTPRONAME"; }

  void OnClick() {
    // The answer comes later, through one of the two callbacks. Both write through this, so the
    // component must still exist by then.
    Start(PublishInformation::GetRequestData(
        PublishInformation::SendJson({"projectName", inputField->text}),
        [this](const std::string& plate) { text->text = plate; }, [this] { text->text = "获取失败"; }));
  }
  ACTIONS(&PublishInformationExample::OnClick)
};

COMPONENTS(AntiAdictionExample, PublishInformationExample)

}  // namespace compliance
