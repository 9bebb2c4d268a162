/*
 * Checks what the kit does when its back end sends senseless settings, is gone or is slow, and
 * that the caps on payments hold. The faults are set on the fixture's back end before the launch
 * that is to meet them; the test then runs frames until the kit has settings or shows a warning.
 */
#include <algorithm>

#include "compliance/kit_fixture.h"

namespace compliance {
namespace {

TEST_F(KitTest, FallsBackOnTheLastGoodSettingsAndOnNothingElse) {
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
  const std::string tips = AntiSetting::General().registerTips;
  // The second back end lives only for this block. Its address is kept to launch against a server
  // that is no longer there.
  std::string gone;
  {
    const ComplianceBackend down;
    gone = down.Url();
  }
  const std::vector<std::pair<std::string, int>> replies{
      {"<html>", 200}, {R"({"code": "500"})", 200}, {R"({"code": "200", "data": {}})", 200}, {"", 503}};
  // In turn: no JSON, a refusal in the body, success with empty data, and an HTTP error. The
  // restart before each launch makes the kit get its settings anew, so equal tips show that the
  // good ones from the first launch were kept.
  for (const auto& [reply, status] : replies) {
    backend.Answer(backend.kSettings, reply, status);
    stage.Restart();
    Launch(backend.Url());
    ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; })) << reply;
    EXPECT_EQ(AntiSetting::General().registerTips, tips) << reply;
  }
  stage.Restart();
  Launch(gone);
  ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
  EXPECT_EQ(AntiSetting::General().registerTips, tips);
  EXPECT_FALSE(AddictionWarningWindow::IsOpen());
  // Four bad replies and the launch without a server make five failures, each logged once.
  const std::vector<std::string> errors = stage.TakeErrors();
  EXPECT_EQ(
      std::ranges::count_if(errors, [](const auto& line) { return line.starts_with("isAntiDataUrl:"); }), 5);
}

TEST_F(KitTest, WarnsOfSenselessSettingsWhenItHasNoOthers) {
  // Here no good settings came before, so there is nothing to fall back on: the kit warns, goes no
  // further to the holidays, and closing the warning quits the game.
  backend.Answer(backend.kSettings, R"({"data": "none"})");
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionWarningWindow::IsOpen));
  EXPECT_EQ(Warning(), WarningType::failAnitSettingData);
  EXPECT_TRUE(backend.Requests(backend.kHoliday).empty());
  Click("close");
  EXPECT_TRUE(App().IsQuitRequested());
  stage.TakeErrors();
}

TEST_F(KitTest, WaitsForASlowBackEndWithoutHoldingUpAFrame) {
  backend.Stall(backend.kSettings);
  Launch(backend.Url());
  // The longest single frame is measured, not the sum: one blocking call would show up as one long
  // frame.
  double longest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const auto start = steady_clock::now();
    stage.Frames();
    longest = std::max(longest, duration<double>(steady_clock::now() - start).count());
  }
  EXPECT_LT(longest, 0.05);
  EXPECT_EQ(Kit().settingData, nullptr);
  EXPECT_FALSE(Kit().IsBusy());
  // The start check waits for the settings.
  EXPECT_TRUE(backend.Requests(backend.kHoliday).empty());
}

TEST_F(KitTest, HoldsTheSinglePurchaseAndLifetimeCaps) {
  RegisterMinor();
  // One purchase may reach 5000 and all purchases together 8000. Both caps are inclusive: 5000
  // passes and 5001 does not.
  Kit().settingData->generalSettingData.paySetting = {{{0, 18, {{{0, 5000}, {5, 8000}}}}}};
  EXPECT_TRUE(Kit().CheckPayAvailable(5000));
  EXPECT_FALSE(Kit().CheckPayAvailable(5001));
  EXPECT_EQ(Warning(), WarningType::limitPayOnce);
  Click("close");
  Kit().RecordPayAmount(5000);
  // After 400 days the earlier 5000 still counts towards the lifetime cap, which leaves 8000 -
  // 5000 = 3000; 3001 is refused, and for the other reason.
  now += days(400);
  Kit().CheckPayDate();
  EXPECT_TRUE(Kit().CheckPayAvailable(3000));
  EXPECT_FALSE(Kit().CheckPayAvailable(3001));
  EXPECT_EQ(Warning(), WarningType::limitPayPermanent);
  Click("close");
  EXPECT_FALSE(App().IsQuitRequested());
}

}  // namespace
}  // namespace compliance
