/*
 * Drives the consent and registration windows with a game pad and checks where the ring that marks
 * the chosen control stands. Pad events are injected as pushes and releases with frames between
 * them, and the ring's place is compared with a control's on the screen. The tests cover a full
 * registration, stepping round a window, handing over to the mouse, and scrolling text.
 */
#include "compliance/kit_fixture.h"
#include "compliance/windows/notices.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace compliance {
namespace {

/// The player has a pad and no mouse.
struct PadTest : KitTest {
  // Press and release get frames of their own, so that neither is lost by both arriving in one
  // update.
  void Press() {
    for (const bool down : {true, false}) {
      Shared<Input>().Inject(event::PadButton{0, down});
      stage.Frames(2);
    }
  }
  // A step is a full push and a return to rest. Without the return the axis would count as held
  // and repeat by itself, and the number of steps would depend on the frames run.
  void Down(int steps = 1, PadAxis axis = PadAxis::kLeftY) {
    for (int step = 0; step < steps; ++step) {
      for (const float value : {-1.f, 0.f}) {
        Shared<Input>().Inject(event::PadMove{axis, value});
        stage.Frames(2);
      }
    }
  }
  static Object& Ring() { return Kit().AntiUILayer()->Child("padCursor"); }
  /// Whether the ring is drawn around that control of the current window.
  static bool RingIsOn(std::string_view name) {
    return Ring().IsActive() && glm::distance(Middle(Ring()), Middle(Top().Child(name))) < 2;
  }
  // Measured in screen coordinates, because the ring and the control hang under different parents
  // and their local positions cannot be compared.
  static Vec2 Middle(Object& object) {
    const Box box = BoxOf(object).value();
    return LocalToScreen(object, (box.min + box.max) / 2.f);
  }
};

TEST_F(PadTest, RegistersAMinorWithThePadAlone) {
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
  Shared<Input>().Inject(event::PadAdded{});
  stage.Frames(2);
  // A newly connected pad does not show the ring by itself; it appears with the first use.
  EXPECT_FALSE(Ring().IsActive());
  Down(0);
  Press();
  EXPECT_TRUE(Top().Child("tick").Get<Toggle>().on);
  // The agreeing button can be reached once it can be used: past the policy and the refusal.
  Down(3);
  ASSERT_TRUE(RingIsOn("agree"));
  Press();
  ASSERT_EQ(Warning(), WarningType::warning);
  EXPECT_TRUE(RingIsOn("close"));
  Press();

  ASSERT_TRUE(AddictionRegisterWindow::IsOpen());
  EXPECT_TRUE(RingIsOn("name"));
  Press();
  InputField& name = Top().Child("name").Get<InputField>();
  // Text still being composed by an input method shows in the label, and the committed text then
  // replaces it.
  Shared<Input>().Inject(event::Composition{"ce shi"});
  stage.Frames(2);
  EXPECT_EQ(name.label->text, "ce shi");
  Shared<Input>().Inject(event::Text{"测试甲"});
  stage.Frames(2);
  EXPECT_EQ(name.text, "测试甲");
  // Stepping down takes the focus from the name, so the digits that follow go to the number field
  // alone.
  Down();
  Press();
  Shared<Input>().Inject(event::Text{kMinor});
  stage.Frames(2);
  EXPECT_FALSE(name.IsFocused());
  EXPECT_EQ(Top().Child("number").Get<InputField>().text, kMinor);
  Down(2);
  ASSERT_TRUE(RingIsOn("confirm"));
  Press();
  ASSERT_TRUE(AwaitNetwork([] { return Toasts() > 0; }));
  EXPECT_TRUE(Kit().IsRegistered());
  EXPECT_EQ(Warning(), WarningType::underAgeWarning);
}

TEST_F(PadTest, StepsRoundTheWindowAndMakesWayForTheMouse) {
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
  Shared<Input>().Inject(event::PadAdded{});
  // Before the box is ticked only three controls can be used, and the fourth step is back at the first.
  Down(3, PadAxis::kCrossY);
  EXPECT_TRUE(RingIsOn("tick"));
  // The ring goes from the tick to the policy at once, and after 0.2 s on to the refusal.
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, -1});
  stage.Run(0.3f);
  EXPECT_TRUE(RingIsOn("disagree")) << "held for 0.3 s, it takes a step at once and another 0.2 s later";
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 0});
  Shared<Input>().Inject(event::MouseMove{{5, 5}});
  stage.Frames(2);
  EXPECT_FALSE(Ring().IsActive());
  // The ring stood on the refusal without a press, so nothing was refused.
  EXPECT_FALSE(App().IsQuitRequested());
}

TEST_F(PadTest, ScrollsALongTextWithTheRightStick) {
  Launch(backend.Url());
  ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
  // Opened in front of the privacy window, so the right stick acts on this text.
  AgeTipWindow::Open();
  stage.Frames(2);
  ScrollView& view = Top().Child("scroll").Get<ScrollView>();
  ASSERT_GT(view.Range(), 0) << "the rating's text is longer than its window";
  Shared<Input>().Inject(event::PadAdded{});
  // Pushing the stick down is negative, yet the offset grows: it counts how far the view has moved
  // from the top.
  Shared<Input>().Inject(event::PadMove{PadAxis::kRightY, -1});
  stage.Run(0.2f);
  EXPECT_GT(view.Offset(), 0);
}

}  // namespace
}  // namespace compliance
