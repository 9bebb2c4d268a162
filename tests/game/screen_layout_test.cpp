// What the interface puts on the screen together must not stand over itself.

#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;
using namespace std::string_literals;

struct ScreenLayout : Playing {
  /// The box that a picture or a button takes on the canvas, in design pixels.
  static Box BoxOf(const Object& thing, Vec2 size) {
    // Adds up local positions from the thing to the Canvas, so the thing must stand below an
    // object of that name. Scale and rotation are not counted. A 100 by 100 button at (10, 0) in a
    // panel at (100, 50) is centred on (110, 50) and spans (60, 0) to (160, 100).
    Vec2 middle(0);
    for (const Object* at = &thing; at->Name() != "Canvas"; at = &at->Parent())
      middle += Vec2(at->LocalPosition());
    return {middle - size / 2.f, middle + size / 2.f};
  }
  // The comparisons are strict, so boxes that merely share an edge do not overlap.
  static bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
};

TEST_F(ScreenLayout, AMessageStandsClearOfTheAnswersAndGoesBackWhenTheyClose) {
  StartInPlace(R"(
    - {name: ask, active: false, with: [showOption: {_text: [Captain, Seaweed, Tuppence], _optionShow: [../a, ../a, ../a]}]}
    - {name: a, active: false}
)");
  const Object& message = stage["Canvas/popupMessage"];
  Game().ShowPopup("a message alone");
  stage.Run(0.1f);
  // Taken while no answers are up, this is the height that the message must return to at the end.
  const float home = message.Position().y;
  stage.Run(3);

  stage["scene/ask"].Show();
  stage.Run(0.2f);
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "the message comes after the answers" : "it was up before them");
    if (!first) {
      stage["Canvas/option"].Hide();
      Game().ShowPopup("a message");
      stage.Run(0.2f);
      // The object is still active from the first round, so it is hidden first to make Show bring
      // the answers up again, this time under a message that is already there.
      stage["scene/ask"].Hide();
      stage["scene/ask"].Show();
    } else {
      Game().ShowPopup("a message");
    }
    stage.Run(0.2f);
    ASSERT_TRUE(Sees("Canvas/popupMessage"));
    ASSERT_TRUE(Sees("Canvas/option"));
    const Box plate = BoxOf(message, {1100, 97});
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(Overlap(plate, BoxOf(stage["Canvas/option"].Child(i), {520, 97}))) << "answer " << i;
    }
  }
  Click("Canvas/option/1");
  Game().ShowPopup("a message alone");
  stage.Run(0.2f);
  EXPECT_FLOAT_EQ(message.Position().y, home);
}

TEST_F(ScreenLayout, APanelsKnobNeverStandsOverAnIconOfTheGame) {
  StartInPlace();
  ASSERT_TRUE(stage.RunUntil([&] { return Sees("Canvas/menuIcon"); }, 2));
  for (const char* panel : {"achievement", "setting", "save", "menu"}) {
    SCOPED_TRACE(panel);
    stage["Canvas/"s + panel].Show();
    stage.Run(0.3f);
    const Box knob = BoxOf(stage["Canvas/"s + panel + "/close"], {100, 100});
    for (const char* icon : {"menuIcon", "bagIcon", "headIcon/boy", "headIcon/dog"}) {
      const Object& shown = stage["Canvas/"s + icon];
      // An icon that the panel has hidden cannot be stood over, so only active ones are measured.
      EXPECT_FALSE(shown.IsActive() && Overlap(knob, BoxOf(shown, {110, 110}))) << icon;
    }
    // Each panel is closed before the next opens, so that its knob is judged against the icons of
    // that panel alone.
    stage["Canvas/"s + panel].Hide();
    stage.Run(0.3f);
  }
}

}  // namespace
