/*
 * Injects raw events into a staged Input and checks what a game sees of them frame by frame.
 * Events wait in a queue, and a frame takes only as many as it can show without hiding a press or
 * a release, so several tests count frames exactly. The fixture's Do injects a batch and runs one
 * frame, while Watch runs frames and writes down the state of one code.
 */
#include "engine/input/input.h"

#include "engine/input/desktop.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
  /// Injects the events together, and runs a frame.
  void Do(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) input.Inject(event);
    stage.Frames();
  }

  /// A letter a frame: (d)own, (h)eld, (u)p or nothing.
  std::string Watch(int code, int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      stage.Frames();
      // An edge outranks the held state, so the frame of a press reads 'd' even if the key also
      // counts as held.
      seen += input.WentDown(code) ? 'd' : input.WentUp(code) ? 'u' : input.IsHeld(code) ? 'h' : '.';
    }
    return seen;
  }

  testing_support::Stage stage;
  Input& input = Shared<Input>();
};

TEST_F(InputTest, NoTapIsLostHoweverFastItComes) {
  // The second down is a repeat and adds nothing. The other four changes get a frame each, which
  // gives "dudu", and the fifth frame is idle.
  for (const bool down : {true, true, false, true, false}) input.Inject(event::Key{'w', down});
  EXPECT_EQ(Watch('w', 5), "dudu.");

  // A mouse button differs from a key: a press is held for one more frame before its release
  // shows, so two clicks take six frames.
  for (const bool down : {true, false, true, false}) input.Inject(event::MouseButton{0, down});
  EXPECT_EQ(Watch(key::Mouse(0), 7), "dhudhu.");
}

TEST_F(InputTest, AClickStaysWhereItWasMade) {
  // Both moves before the press are taken in its frame, but the move to (90, 90) waits behind the
  // release. The release shows in the third frame and the last move in the fourth.
  Do({event::MouseMove{{1, 1}}, event::MouseMove{{5, 6}}, event::MouseButton{0, true},
      event::MouseButton{0, false}, event::MouseMove{{90, 90}}});
  EXPECT_TRUE(input.Pointers()[0].went_down);
  EXPECT_EQ(input.MousePosition(), Vec2(5, 6));
  stage.Frames(2);
  EXPECT_TRUE(input.Pointers()[0].went_up);
  EXPECT_EQ(input.MousePosition(), Vec2(5, 6));
  stage.Frames();
  EXPECT_EQ(input.MousePosition(), Vec2(90, 90));
}

TEST_F(InputTest, EachFingerIsAPointerAndTheyStandInForTheMouse) {
  Do({event::Touch{0, {10, 10}, true}, event::Touch{1, {20, 30}, true}});
  // The mouse keeps the first place, so the fingers are pointers 1 and 2. The mouse position
  // follows the finger that came last, not the mean of the two.
  ASSERT_EQ(input.Pointers().size(), 3u);
  EXPECT_TRUE(input.WentDown(key::Mouse(0)));
  EXPECT_EQ(input.MousePosition(), Vec2(20, 30));

  // As with a mouse click, the touch gets its held frame before the release is due.
  stage.Frames();
  Do({event::Touch{0, {10, 10}, false}});
  EXPECT_TRUE(input.Pointers()[1].went_up);
  // A lifted finger stays listed for the frame of its release. Once it goes, finger 1 moves from
  // index 2 to 1, so a finger must be known by its id and not by its index.
  stage.Frames();
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_EQ(input.Pointers()[1].id, 1);
  EXPECT_TRUE(input.IsHeld(key::Mouse(0)));
}

TEST_F(InputTest, AFocusedFieldTakesTheKeysUntilItIsGone) {
  Do({event::Key{'d', true}});
  Object& field = NewObject("field");
  input.TakeKeyboard(field);
  // The release of 'd' is no keystroke, which leaves four: the 4 key, its text, Control, and v
  // with Control down.
  Do({event::Key{'d', false}, event::Key{'4', true}, event::Text{"4"}, event::Key{key::kLeftControl, true},
      event::Key{'v', true}, event::Composition{"ni"}});
  EXPECT_FALSE(input.IsAnyHeld());
  ASSERT_EQ(input.Keystrokes().size(), 4u);
  EXPECT_EQ(input.Keystrokes()[1].text, "4");
  EXPECT_TRUE(input.Keystrokes()[3].control);
  EXPECT_EQ(input.Composition(), "ni");

  field.Destroy();
  // The 4 key was never released, so Input must have kept track of it while the field had the
  // keyboard.
  Do({event::Key{'4', true}, event::Key{'5', true}, event::Text{"5"}});
  EXPECT_FALSE(input.WentDown('4')) << "it only repeats";
  EXPECT_TRUE(input.WentDown('5'));
  EXPECT_TRUE(input.Keystrokes().empty());
}

TEST_F(InputTest, AxesFollowKeysAndPadsAndKnowWhich) {
  // Of the two pads, the stick pushed further wins: -0.6 beats 0.3 whatever the sign.
  Do({event::PadAdded{1}, event::PadAdded{2}, event::PadMove{PadAxis::kLeftY, 0.3f, 1},
      event::PadMove{PadAxis::kLeftY, -0.6f, 2}, event::Key{key::kLeft, true}});
  EXPECT_EQ(input.Axis("Horizontal"), -1);
  EXPECT_FALSE(input.IsMovedByPad("Horizontal"));
  EXPECT_EQ(input.Axis("Vertical"), -0.6f);
  EXPECT_TRUE(input.IsMovedByPad("Vertical"));
  // Axis names are case-sensitive, and an unknown one reads as 0.
  EXPECT_EQ(input.Axis("vertical"), 0);

  // The left arrow is still held, so -1 and 1 cancel out.
  Do({event::Key{'d', true}});
  EXPECT_EQ(input.Axis("Horizontal"), 0);
}

TEST_F(InputTest, AnUnpluggedPadLetsGoOfEverything) {
  // One press shows under two codes, 333 and the code of the second pad's own button, but not
  // under the first pad's.
  Do({event::PadAdded{1, "one"}, event::PadAdded{2, "two"}, event::PadButton{3, true, 2},
      event::PadMove{PadAxis::kLeftX, 1, 2}});
  EXPECT_TRUE(input.WentDown(333));
  EXPECT_TRUE(input.WentDown(*key::Named("joystick 2 button 3")));
  EXPECT_FALSE(input.WentDown(*key::Named("joystick 1 button 3")));
  EXPECT_EQ(input.CurrentPad()->name, "two");

  // No release event comes from a pad that is gone, so removing it must release its buttons,
  // centre its sticks and make the remaining pad current.
  Do({event::PadRemoved{2}});
  EXPECT_TRUE(input.WentUp(333));
  EXPECT_EQ(input.Axis("Horizontal"), 0);
  EXPECT_THAT(input.PadNames(), ElementsAre("one"));
  EXPECT_EQ(input.CurrentPad()->name, "one");
}

TEST_F(InputTest, CodesOutOfRangeMeanNothing) {
  // Both sides are tried: events with such codes must be dropped, and questions about them must
  // answer false.
  Do({event::Key{-5, true}, event::Key{9999, true}, event::MouseButton{40, true}, event::PadAdded{99},
      event::PadButton{0, true, 99}});
  EXPECT_FALSE(input.IsAnyHeld() || input.IsHeld(9999) || input.WentUp(-5) || input.CurrentPad());
  EXPECT_FALSE(key::Named("joystick 9 button 0"));
}

TEST_F(InputTest, OnlyWebAddressesReachTheBrowser) {
  // Only the last one passes: the scheme is compared without regard to case, a space rules an
  // address out, and the accepted text is kept as it was given.
  for (const char* url :
       {"file:///etc/passwd", "--help", "javascript:x", "http://a b", "", "HTTPS://a.test/?q=1"}) {
    Shared<Desktop>().OpenUrl(url);
  }
  EXPECT_THAT(Shared<Desktop>().OpenedUrls(), ElementsAre("HTTPS://a.test/?q=1"));
}

}  // namespace
}  // namespace engine
