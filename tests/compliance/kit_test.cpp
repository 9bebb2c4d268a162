/*
 * Plays whole sessions of the kit against the local back end: registering, playing on, paying, and
 * failures of the network. Tests script the server's replies first, then launch, because the
 * settings are fetched during the launch. Afterwards they move the calendar or the played seconds
 * and let the stage run, so that the kit's periodic check can notice. Results are read from the
 * current window, the newest toast, the registration state and the log.
 */
#include <limits>

#include "compliance/kit_fixture.h"

namespace compliance {
namespace {

using testing::HasSubstr;

TEST_F(KitTest, StaysOffAsShipped) {
  stage.Open("[]");
  Kit().InitSystem();
  EXPECT_FALSE(Kit().HasInit());
}

TEST_F(KitTest, StopsAMinorWhoseAllowanceIsUsedUpAndLogsNeitherNameNorNumber) {
  RegisterMinor();
  // The allowance is 3600 seconds. The first run of 16 s reaches about 3596 and changes nothing;
  // the second reaches about 3612 and brings up the warning.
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
  // Noon plus nine hours is exactly 21:00:00, which still counts as allowed; one second more is
  // curfew.
  now += 9h;
  stage.Run(16);
  EXPECT_FALSE(Kit().IsBusy());
  now += 1s;
  stage.Run(16);
  EXPECT_EQ(Warning(), WarningType::limitTime);
}

TEST_F(KitTest, LeavesAnAdultAloneAndRemembersConsentAndSettings) {
  Submit(kAdult);
  // This is 23:00, when a minor would already have been stopped.
  now += 11h;
  stage.Run(20);
  EXPECT_FALSE(Kit().IsBusy());
  stage.Restart();
  // The settings request now fails, so the settings that arrive after the restart must be those
  // remembered from the first session. The failure is logged once, and TakeErrors collects it
  // below because an uncollected error fails the test.
  backend.Answer(backend.kSettings, R"({"code": "500"})");
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
  stage.Run(2);
  EXPECT_TRUE(AntiSetting::General().showPrivacy);
  EXPECT_FALSE(Kit().IsBusy());
  EXPECT_EQ(stage.TakeErrors().size(), 1u);
}

TEST_F(KitTest, TakesASuccessWithoutABirthDateForAMismatch) {
  // The back end claims success, but with an empty idcard there is no birth date to judge the age
  // by, so the player must stay unregistered.
  backend.Answer(backend.kRealName, R"({"result": "1", "isok": true, "idcard": ""})");
  Submit(kMinor);
  EXPECT_FALSE(Kit().IsRegistered());
  EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
}

TEST_F(KitTest, KeepsTheWindowOpenWithTheReasonWhenTheBackEndSaysNo) {
  const std::vector<std::tuple<std::string, int, std::string>> replies{
      {R"({"result": "3", "isok": true})", 200,
       "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"},
      {R"({"result": "1", "isok": false, "idcard": ")" + kMinor + "\"}", 200,
       "身份证错误或身份证姓名不匹配！请重新认证！"},
      {"", 200, "请求错误，请确定网络状态并重新尝试！"},
      {"{}", 502, "请求错误，请确定网络状态并重新尝试！"},
  };
  // The first reply needs the whole way through consent and the form. The later ones reuse the
  // open window, which also shows that a refusal leaves the typed fields usable.
  for (const auto& [reply, status, toast] : replies) {
    backend.Answer(backend.kRealName, reply, status);
    if (reply == std::get<0>(replies.front())) {
      Submit(kMinor);
    } else {
      // The name and the number are still there, and the player tries again.
      const int toasts = Toasts();
      Click("confirm");
      ASSERT_TRUE(AwaitNetwork([&] { return Toasts() > toasts; }));
    }
    EXPECT_EQ(LastToast(), toast) << reply;
    EXPECT_FALSE(Kit().IsRegistered());
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
  }
}

TEST_F(KitTest, SendsANameOverPlainHttpToThisMachineAloneAndLogsTheRefusalWithoutIt) {
  // Must come before Submit, whose launch fetches these settings. The address is plain http on
  // another host, so the request is refused before the name leaves, and the player sees the
  // ordinary network error.
  backend.ChangeSettings(R"({"generalSettingData": {"isRealIdUrl": "http://backend.invalid/realName"}})");
  Submit(kMinor);
  EXPECT_EQ(LastToast(), "请求错误，请确定网络状态并重新尝试！");
  EXPECT_FALSE(Kit().IsRegistered());
  EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
  EXPECT_THAT(stage.Log(),
              testing::Contains(testing::AllOf(HasSubstr("请求实名制错误"), HasSubstr("refused"))));
  EXPECT_THAT(stage.Log(),
              testing::Each(testing::Not(testing::AnyOf(HasSubstr(kMinor), HasSubstr("测试甲")))));
}

TEST_F(KitTest, HoldsEachSpendingCapUntilItsPeriodEnds) {
  RegisterMinor();
  EXPECT_FALSE(Kit().CheckPayAvailable(-1));
  // A day, a week, a month and a year, and the days until each is over: the week ends with this Sunday.
  for (const auto& [type, wait] : {std::pair{1, 1}, {2, 7}, {3, 28}, {4, 334}}) {
    Kit().settingData->generalSettingData.paySetting = {{{0, 18, {{{type, 5000}}}}}};
    Kit().CleanPayInfo();
    // With 3000 of 5000 spent, 2000 more reaches the cap exactly and is allowed, while 2001 passes
    // it. The largest int must be refused too, although adding 3000 to it would overflow an int.
    Kit().RecordPayAmount(3000);
    now += days(wait - 1);
    Kit().CheckPayDate();
    EXPECT_TRUE(Kit().CheckPayAvailable(2000));
    EXPECT_FALSE(Kit().CheckPayAvailable(std::numeric_limits<int>::max()));
    // A refused payment leaves a warning open, which has to be closed before the next refusal can
    // be read from the current window.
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
  // A second server with its own self-signed certificate. The settings request to it fails, so a
  // warning opens where the privacy window would otherwise appear.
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
  // The privacy window lies in front; once it is closed, the holiday warning is the current
  // window.
  Windows().CloseCurrentWindow();
  EXPECT_EQ(Warning(), WarningType::failHolidayData);
  EXPECT_THAT(stage.TakeErrors(), testing::ElementsAre(HasSubstr("isHolidayUrl:")));
}

}  // namespace
}  // namespace compliance
