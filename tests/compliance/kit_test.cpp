#include <limits>

#include "compliance/system/system.h"
#include "compliance/windows/privacy.h"
#include "compliance/windows/register_window.h"
#include "compliance/windows/warnings.h"
#include "engine/input/input.h"
#include "engine/ui/picking.h"
#include "support/engine/stage.h"
#include "support/servers/await_network.h"
#include "support/servers/compliance_backend.h"

namespace compliance {
namespace {

using namespace std::chrono;
using namespace testing_support;
using testing::HasSubstr;

const std::string kMinor = "910000201506010026", kAdult = "910000199001010012";

struct KitTest : testing::Test {
  local_seconds now = local_days(2026y / 12 / 27) + 12h;  // A Sunday.
  ComplianceBackend backend;
  Stage stage{[this](Environment& environment) { environment.calendar = [this] { return now; }; }};

  void Launch(const std::string& host) {
    stage.Open("[{name: camera, with: [Camera]}]");
    AntiSetting::Get().UseBackend("lantern-pier", host);
    Kit().InitSystem();
    Kit().StartSystem();
  }
  static Object& Top() { return Windows().CurrentWindow()->Self(); }
  static WarningType Warning() { return Top().Get<AddictionWarningWindow>().warningType; }
  void Click(std::string_view name) {
    stage.Frames();
    Shared<Input>().Inject(event::MouseMove{PressPointOf(Top().Child(name)).value()});
    for (const bool down : {true, false}) Shared<Input>().Inject(event::MouseButton{0, down});
    stage.Frames(5);
  }
  void Type(std::string_view field, const std::string& text) {
    Click(field);
    Shared<Input>().Inject(event::Text{text});
    stage.Frames(2);
  }
  void Submit(const std::string& number) {
    Launch(backend.Url());
    ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
    for (const char* button : {"tick", "agree", "close"}) Click(button);
    Type("name", "测试甲");
    Type("number", number);
    Click("confirm");
    ASSERT_TRUE(AwaitNetwork([] { return Kit().AntiUILayer()->ChildCount() > 0; }));
  }
  void RegisterMinor() {
    Submit(kMinor);
    ASSERT_EQ(Warning(), WarningType::underAgeWarning);
    Click("close");
    stage.Run(2);
  }
};

TEST_F(KitTest, StaysOffAsShipped) {
  stage.Open("[]");
  Kit().InitSystem();
  EXPECT_FALSE(Kit().HasInit());
}

TEST_F(KitTest, StopsAMinorWhoseAllowanceIsUsedUpAndLogsNeitherNameNorNumber) {
  RegisterMinor();
  Kit().SetPlayedSeconds(3580);
  stage.Run(16);
  EXPECT_FALSE(Kit().IsBusy());
  stage.Run(16);
  EXPECT_EQ(Warning(), WarningType::timeEnd);
  Click("close");
  EXPECT_TRUE(App().IsQuitRequested());
  EXPECT_THAT(stage.Log(),
              testing::Each(testing::Not(testing::AnyOf(HasSubstr(kMinor), HasSubstr("测试甲")))));
}

TEST_F(KitTest, StopsAMinorAtTheCurfew) {
  RegisterMinor();
  now += 9h;
  stage.Run(16);
  EXPECT_FALSE(Kit().IsBusy());
  now += 1s;
  stage.Run(16);
  EXPECT_EQ(Warning(), WarningType::limitTime);
}

TEST_F(KitTest, LeavesAnAdultAloneAndRemembersConsentAndSettings) {
  Submit(kAdult);
  now += 11h;
  stage.Run(20);
  EXPECT_FALSE(Kit().IsBusy());
  stage.Restart();
  backend.Answer(backend.kSettings, R"({"code": "500"})");
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
  stage.Run(2);
  EXPECT_TRUE(AntiSetting::General().showPrivacy);
  EXPECT_FALSE(Kit().IsBusy());
  EXPECT_EQ(stage.TakeErrors().size(), 1u);
}

TEST_F(KitTest, TakesASuccessWithoutABirthDateForAMismatch) {
  backend.Answer(backend.kRealName, R"({"result": "1", "isok": true, "idcard": ""})");
  Submit(kMinor);
  EXPECT_FALSE(Kit().IsRegistered());
  EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
}

TEST_F(KitTest, HoldsEachSpendingCapUntilItsPeriodEnds) {
  RegisterMinor();
  EXPECT_FALSE(Kit().CheckPayAvailable(-1));
  // A day, a week, a month and a year, and the days until each is over: the week ends with this Sunday.
  for (const auto& [type, wait] : {std::pair{1, 1}, {2, 7}, {3, 28}, {4, 334}}) {
    Kit().settingData->generalSettingData.paySetting = {{{0, 18, {{{type, 5000}}}}}};
    Kit().CleanPayInfo();
    Kit().RecordPayAmount(3000);
    now += days(wait - 1);
    Kit().CheckPayDate();
    EXPECT_TRUE(Kit().CheckPayAvailable(2000));
    EXPECT_FALSE(Kit().CheckPayAvailable(std::numeric_limits<int>::max()));
    Click("close");
    ASSERT_FALSE(Kit().CheckPayAvailable(2001)) << type;
    EXPECT_EQ(AntiSetting::GetPayLimitType(Warning()), type);
    Click("close");
    now += days(1);
    Kit().CheckPayDate();
    EXPECT_TRUE(Kit().CheckPayAvailable(5000)) << type;
  }
  EXPECT_FALSE(App().IsQuitRequested());
}

TEST_F(KitTest, RefusesAnUntrustedCertificate) {
  const ComplianceBackend untrusted({.self_signed = true});
  Launch(untrusted.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionWarningWindow::IsOpen));
  EXPECT_EQ(Warning(), WarningType::failAnitSettingData);
  EXPECT_THAT(stage.TakeErrors(), testing::ElementsAre(HasSubstr("isAntiDataUrl:")));
}

TEST_F(KitTest, WarnsOfASenselessHolidayReply) {
  backend.Answer(backend.kHoliday, "<html>");
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
  Windows().CloseCurrentWindow();
  EXPECT_EQ(Warning(), WarningType::failHolidayData);
  EXPECT_THAT(stage.TakeErrors(), testing::ElementsAre(HasSubstr("isHolidayUrl:")));
}

}  // namespace
}  // namespace compliance
