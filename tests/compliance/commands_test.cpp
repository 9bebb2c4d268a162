// The developer commands of the kit, each a row run on a game whose kit has its settings, and seen in the
// window that opens or in what the kit then makes of the player.

#include "engine/core/commands.h"

#include "compliance/kit_fixture.h"
#include "compliance/rules/limits.h"

namespace compliance {
namespace {

// A kit that has its settings but has not made its start check, so no window is expected until a
// command opens one.
struct Commands : KitTest {
  void SetUp() override {
    stage.Open("[{name: camera, with: [Camera]}]");
    AntiSetting::Get().UseBackend("lantern-pier", backend.Url());
    Kit().InitSystem();
    ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
  }

  void Run(std::string_view command) {
    // A failed ASSERT leaves only this function, so the row that called Run goes on after it.
    ASSERT_TRUE(RunDeveloperCommand(command)) << command;
    stage.Frames(2);
  }

  // Empty when no window is open, which tests use to say that nothing came up.
  static std::string TopName() { return Windows().CurrentWindow() ? Top().Name() : ""; }
  static int Spent() { return AntiAddictionSystem::PayAmount(PayLimitType::Month); }
};

TEST_F(Commands, EachPutsTheKitWhereItSays) {
  struct Row {
    const char* command;
    std::function<void()> play;
  };
  // The rows share one kit and run in this order, with only the windows cleared between them.
  // Registration, play time and payments carry over, and some rows build on that: CleanPayInfo
  // clears what the TestPay row has spent. Take care when moving or removing one.
  const std::vector<Row> rows{
      {"StartAntiSystem",
       [&] {
         Run("StartAntiSystem");
         EXPECT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen))
             << "the start check asks for consent first";
       }},
      {"ShowPrivacy",
       [&] {
         Run("ShowPrivacy");
         EXPECT_TRUE(AddictionPrivacyWindow::IsOpen());
       }},
      {"OpenRegisterWindow",
       [&] {
         Run("OpenRegisterWindow");
         EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
       }},
      {"FakeRequestAuthentication",
       [&] {
         Run("OpenRegisterWindow");
         Run("FakeRequestAuthentication");
         ASSERT_TRUE(AwaitNetwork([] { return Kit().IsRegistered(); }));
         EXPECT_TRUE(Kit().IsAdult());
         EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
       }},
      {"CleanRegisterInfo",
       [&] {
         Kit().Internal_RegisterSuccess(kAdult);
         Run("CleanRegisterInfo");
         EXPECT_FALSE(Kit().IsRegistered());
       }},
      {"FakeRequestInAuthentication",
       [&] {
         // The row before has left the kit unregistered. The command runs first without the window
         // and has a second in which an answer would show, then again with the window open.
         Run("FakeRequestInAuthentication");
         stage.Run(1);
         EXPECT_FALSE(Kit().IsRegistered()) << "nothing is asked without the window";
         Run("OpenRegisterWindow");
         Run("FakeRequestInAuthentication");
         ASSERT_TRUE(AwaitNetwork([] { return LastToast().starts_with("身份实名认证中"); }));
         EXPECT_FALSE(Kit().IsRegistered()) << "the check is still going on";
       }},
      {"SetNoAdult",
       [&] {
         Run("SetNoAdult");
         EXPECT_TRUE(Kit().IsRegistered());
         EXPECT_EQ(Kit().CurrentAge(), 12);
       }},
      {"SetAdult",
       [&] {
         Run("SetAdult");
         EXPECT_EQ(Kit().CurrentAge(), 30);
       }},
      {"SetPlayEnd",
       [&] {
         Run("SetNoAdult");
         // This chooses the day's rule for the child, without which there is no limit to reach. A
         // window that it may open is closed, so that the warning read below comes from
         // SetPlayEnd.
         Kit().CheckTimeLimit(0);
         Windows().CloseAllWindows();
         Run("SetPlayEnd");
         // 3600 seconds are the whole hour that a child may play in a day.
         EXPECT_EQ(Kit().PlayedSeconds(), 3600);
         EXPECT_EQ(Warning(), WarningType::timeEnd) << "the day's play is over";
       }},
      {"CleanPlayInfo",
       [&] {
         // Some time must have been played, or the command would have nothing to reset.
         Kit().SetPlayedSeconds(1234);
         Run("CleanPlayInfo");
         EXPECT_EQ(Kit().PlayedSeconds(), 0);
       }},
      {"OpenLimitHourWindow",
       [&] {
         Run("OpenLimitHourWindow");
         EXPECT_EQ(Warning(), WarningType::limitTime);
       }},
      {"TestPay1 to TestPay110",
       [&] {
         Run("SetNoAdult");
         std::vector<WarningType> refused;
         for (const char* command :
              {"TestPay1", "TestPay10", "TestPay50", "TestPay60", "TestPay100", "TestPay110"}) {
           // An open window is taken below for a refusal, so one left by the last command must not
           // be counted again.
           Windows().CloseAllWindows();
           Run(command);
           if (Windows().CurrentWindow()) refused.push_back(Warning());
         }
         // Amounts are counted in hundredths of a yuan: 1, 10 and 50 yuan make 100 + 1000 + 5000 =
         // 6100. Exactly 50 still passes; 60, 100 and 110 are refused and add nothing.
         EXPECT_EQ(Spent(), 6100) << "a child pays no more than 50 yuan at once";
         EXPECT_THAT(refused, testing::Each(WarningType::limitPayOnce));
         // Each also holds for an empty list, so the number of refusals is checked as well.
         EXPECT_EQ(refused.size(), 3);
       }},
      {"CleanPayInfo",
       [&] {
         Run("CleanPayInfo");
         EXPECT_EQ(Spent(), 0);
       }},
      {"TestPay110, for an adult",
       [&] {
         // The row before has set the month's sum to 0, so a 0 after this payment shows that it
         // was not counted. For the child the same amount was refused.
         Run("SetAdult");
         Run("TestPay110");
         EXPECT_EQ(TopName(), "") << "nothing stands in an adult's way";
         EXPECT_EQ(Spent(), 0) << "and nothing is counted";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    // A window left by the last row would pass for one that this row's command opened. The frame
    // lets the closing take effect.
    Windows().CloseAllWindows();
    stage.Frames();
    row.play();
  }
}

TEST_F(Commands, ThatAreForAGameThatPlaysDoNothingInTheEditor) {
  // The commands are still found and run, as Run asserts; they just change nothing while the game
  // is not playing.
  Env().playing = false;
  for (const char* command : {"SetAdult", "OpenRegisterWindow", "OpenLimitHourWindow", "TestPay10"})
    Run(command);
  EXPECT_FALSE(Kit().IsRegistered());
  EXPECT_EQ(TopName(), "");
  EXPECT_EQ(Spent(), 0);
  Run("ShowPrivacy");
  EXPECT_TRUE(AddictionPrivacyWindow::IsOpen()) << "but this one does";
  // Put back before the fixture is taken down, since the flag belongs to the environment and not
  // to this test.
  Env().playing = true;
}

}  // namespace
}  // namespace compliance
