#include "compliance/kit_fixture.h"
#include "compliance/storage/save_db.h"
#include "compliance/windows/notices.h"

namespace compliance {
namespace {

/// The player presses back, by Escape or by a pad's B, at the kit's windows.
struct BackKey : KitTest {
  void PressBack(bool pad) {
    for (const bool down : {true, false}) {
      pad ? Shared<Input>().Inject(event::PadButton{1, down})
          : Shared<Input>().Inject(event::Key{key::kEscape, down});
      stage.Frames(2);
    }
    stage.Run(1);
  }
  /// The name of the window in front, which the player sees.
  static std::string Front() {
    const auto* window = Windows().CurrentWindow();
    return window && window->Self().IsActive() ? window->screenName : "";
  }
};

TEST_F(BackKey, LeavesTheWindowsThatAskForAnAnswerAndClosesTheOthers) {
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
  Shared<Input>().Inject(event::PadAdded{});
  const std::pair<const char*, std::function<void()>> kOthers[] = {
      {AgeTipWindow::WINDOW_NAME, [] { AgeTipWindow::Open(); }},
      {PrivacyDetailWindow::WINDOW_NAME, [] { PrivacyDetailWindow::Open(); }},
      {AntiMessageBoxWindow::WINDOW_NAME, [] { AntiMessageBoxWindow::Open({std::string("联系方式")}); }},
      {AddictionKindTipsWindow::WINDOW_NAME,
       [] { AddictionKindTipsWindow::Open(KindTipsType::warning, {}); }},
  };
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "B" : "Escape");
    PressBack(pad);
    EXPECT_EQ(Front(), AddictionPrivacyWindow::WINDOW_NAME) << "consent is given or refused, not skipped";
    for (const auto& [name, open] : kOthers) {
      open();
      stage.Frames(2);
      ASSERT_EQ(Front(), name);
      PressBack(pad);
      EXPECT_EQ(Front(), AddictionPrivacyWindow::WINDOW_NAME) << name << " closes, and the question stays";
    }
  }
  EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy.Get());
  EXPECT_FALSE(App().IsQuitRequested());

  // The warning that stood behind it tells the rules, and back is as good as its knob.
  for (const char* button : {"tick", "agree"}) Click(button);
  ASSERT_EQ(Front(), AddictionWarningWindow::WINDOW_NAME);
  PressBack(true);
  ASSERT_EQ(Front(), AddictionRegisterWindow::WINDOW_NAME);
  PressBack(false);
  PressBack(true);
  EXPECT_EQ(Front(), AddictionRegisterWindow::WINDOW_NAME);
  EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy.Get());
}

}  // namespace
}  // namespace compliance
