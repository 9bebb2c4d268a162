// The kit's demonstration screen, played with the mouse: its buttons, its readout of the player, its plate
// query, and the settings that the developer copies out as JSON.

#include "compliance/kit_fixture.h"
#include "engine/core/commands.h"
#include "engine/input/desktop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"

namespace compliance {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Demo : KitTest {
  void SetUp() override {
    // Set before the screen opens, so that what its buttons ask for goes to the test's back end.
    AntiSetting::Get().UseBackend("lantern-pier", backend.Url());
    Shared<Scenes>().Open("complianceDemo");
    stage.Frames(2);
  }

  void Press(std::string_view path) {
    // The button events carry no position, so the mouse must be over the object first. Press and
    // release both follow before the next frame, and three frames let the screen act on the click.
    Shared<Input>().Inject(event::MouseMove{PressPointOf(stage[path]).value()});
    for (const bool down : {true, false}) Shared<Input>().Inject(event::MouseButton{0, down});
    stage.Frames(3);
  }
  void TypeInto(std::string_view field, const std::string& text) {
    // Typing adds to what a field holds, so the old text is cleared first. The text event names no
    // field either: it goes to the one that the press has chosen.
    stage[field].Get<InputField>().text.clear();
    Press(field);
    Shared<Input>().Inject(event::Text{text});
    stage.Frames(2);
  }
  /// The readout, once the screen has had the hundred frames in which it renews it.
  std::string Readout() {
    stage.Frames(100);
    return stage["demo/scroll/content"].Get<Label>().text;
  }
};

TEST_F(Demo, TheScreensButtonsDriveTheKitAndItsReadoutFollows) {
  struct Row {
    const char* what;
    std::function<void()> play;
  };
  // The rows are one session, played in order, and each starts from what those before it left. The
  // first needs a kit without settings, ClickPay needs the child of the row before, and ClickClean
  // removes that child again. A failed ASSERT ends its own row, but the later ones still run.
  const std::vector<Row> rows{
      {"before the settings", [&] { EXPECT_EQ(Readout(), "尚未获取到AntiSettingData数据"); }},
      {"ClickInitSystem",
       [&] {
         Press("demo/ClickInitSystem");
         ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
         const std::string readout = Readout();
         EXPECT_THAT(readout, HasSubstr("\n\n当前是否实名制："));
         EXPECT_THAT(readout, HasSubstr("今天不可游玩")) << "no rule is chosen before the start check";
       }},
      {"ClickStartSystem",
       [&] {
         Press("demo/ClickStartSystem");
         EXPECT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
         Windows().CloseAllWindows();
       }},
      {"UpdatePlayerInfo, for a child",
       [&] {
         // Registers the child directly, without the window. CheckTimeLimit then chooses the rule
         // whose minutes and hours the readout shows; before that it says that there is no play
         // today.
         Kit().Internal_RegisterSuccess(kMinor);
         Kit().CheckTimeLimit(0);
         Windows().CloseAllWindows();
         const std::string readout = Readout();
         for (const char* line :
              {"当前年龄是11周岁", "今日剩余可游玩时间：60分/60分", "今日可游玩时间段：8:0:0 / 21:0:0分",
               "单次消费限制：50元", "每月消费限制（可消费/总限额）：200元 / 200元"})
           EXPECT_THAT(readout, HasSubstr(line));
         EXPECT_THAT(readout, Not(HasSubstr("每日消费限制"))) << "only the kinds that are capped";
       }},
      {"ClickPay",
       [&] {
         // The field takes hundredths of a yuan and the readout shows yuan: 500 is 5 yuan, so 195
         // of the month's 200 are left. The 6000 further on is 60 yuan, within what is left of the
         // month but over the 50 allowed at once.
         TypeInto("demo/amount", "500");
         Press("demo/ClickPay");
         EXPECT_EQ(LastToast(), "充值成功，充值金额500分");
         EXPECT_THAT(Readout(), HasSubstr("每月消费限制（可消费/总限额）：195元 / 200元"));
         TypeInto("demo/amount", "lots");
         Press("demo/ClickPay");
         EXPECT_EQ(LastToast(), "充值成功，充值金额0分") << "what is no number counts as none";
         TypeInto("demo/amount", "6000");
         Press("demo/ClickPay");
         EXPECT_EQ(Warning(), WarningType::limitPayOnce);
         Windows().CloseAllWindows();
       }},
      {"ClickClean",
       [&] {
         Press("demo/ClickClean");
         EXPECT_FALSE(Kit().IsRegistered());
         // An unregistered player has the age -1.
         EXPECT_THAT(Readout(), HasSubstr("当前年龄是-1周岁"));
       }},
      {"LoginA and LoginB",
       [&] {
         // Each starts the kit, whose start check asks for consent and a registration in windows that are put
         // away here.
         const auto login = [&](std::string_view button) {
           Press(button);
           ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
           // Closing once is not enough, because the start check brings up its windows one after
           // another. They are closed in each of 180 frames, until it has nothing more to ask.
           for (int frame = 0; frame < 180; ++frame) {
             Windows().CloseAllWindows();
             stage.Frames();
           }
         };
         login("demo/LoginA");
         // Registers an adult while account A is logged in, so the result goes to A's store. B
         // must then come up unregistered, and A, on its return, must be an adult again without a
         // new registration: it was saved, and the login to B did not overwrite it.
         Kit().Internal_RegisterSuccess(kAdult);
         Windows().CloseAllWindows();
         EXPECT_THAT(Readout(), HasSubstr("当前实名身份为成年人"));
         login("demo/LoginB");
         EXPECT_FALSE(Kit().IsRegistered()) << "each account has a store of its own";
         login("demo/LoginA");
         EXPECT_TRUE(Kit().IsAdult());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.play();
  }
}

TEST_F(Demo, AsksForThePlateOfTheProjectThatIsTypedIn) {
  const auto plate = [&] { return stage["demo/plate/words"].Get<Label>().text; };
  // The field comes with a project name, so the button works before anything is typed.
  EXPECT_EQ(stage["demo/plate/field"].Get<InputField>().text, "TESTPRONAME");
  Press("demo/plate/button");
  EXPECT_TRUE(AwaitNetwork([&] { return plate() == "TESTPRONAME　演示版号（非正式）"; }));
  // With no name the query fails, and the failure text must replace the plate that the label still
  // shows from the first query.
  stage["demo/plate/field"].Get<InputField>().text.clear();
  Press("demo/plate/button");
  EXPECT_TRUE(AwaitNetwork([&] { return plate() == "获取失败"; }));
}

TEST_F(Demo, CopiesTheSettingsOutAsJson) {
  const auto copied = [] { return Shared<Desktop>().Clipboard(); };
  // No button has been pressed, so the kit has fetched nothing: what is copied are the settings
  // that the game itself holds.
  RunDeveloperCommand("CopyAllToJson");
  EXPECT_THAT(copied(), HasSubstr("\"projectSettingData\":{\"aboveAge\":0"));
  EXPECT_THAT(copied(), HasSubstr("\"showPrivacy\":true"));
  // The project's settings now stand alone. They begin with the same "aboveAge" that was nested in
  // the full copy, and "showPrivacy", which lies outside them, must be gone.
  RunDeveloperCommand("CopyProjectDataToJson");
  EXPECT_THAT(copied(), testing::StartsWith("{\"aboveAge\":0"));
  EXPECT_THAT(copied(), Not(HasSubstr("showPrivacy")));
  RunDeveloperCommand("CopyGeneralDataToJson");
  EXPECT_THAT(copied(), testing::StartsWith("{\"supportAntiAddictionSystem\""));
  // One line in the log for each of the three commands.
  EXPECT_EQ(std::ranges::count(stage.Log(), "已将数据复制到剪贴板"), 3);
}

}  // namespace
}  // namespace compliance
