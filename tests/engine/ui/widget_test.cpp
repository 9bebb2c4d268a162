/*
 * Operates each widget as a user would, with clicks, drags, keys and the wheel, and checks its
 * state, its callbacks and in places the pixels drawn. All tests share one scene, built from
 * kScene by the fixture, which also turns paths under the canvas into objects and screen points.
 * Buttons reach the Bell on the canvas through the action named in the scene, so its count shows
 * which presses got through.
 */
#include "engine/graphics/renderer.h"
#include "engine/input/desktop.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/link_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine/gestures.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;

struct Bell : Component {
  int rung = 0;
  void Ring() { ++rung; }
  // Makes Ring known by name, which is how "call: Ring" in the scene text finds it.
  ACTIONS(&Bell::Ring)
};
COMPONENTS(Bell)

constexpr const char* kScene = R"(
- define: field
  with: [Rect: {size: [400, 60]}, Image: {color: "#203040"}, InputField: {label: text, placeholder: hint, limit: 4}]
  children:
    - {name: text, with: [Rect: {anchor: fill}, Label: {align: left, wrap: false}]}
    - {name: hint, with: [Label: {text: Name}]}
- {name: camera, with: [Camera]}
- name: canvas
  with: [Canvas, Bell]
  children:
    - {name: button, at: [-600, 400], with: [Rect: {size: [200, 80]}, Image: {color: [1, 0, 0]}, Button: {call: Ring}]}
    - {name: toggle, at: [-300, 400], with: [Rect: {size: 60}, Toggle: {mark: mark}], children: [name: mark]}
    - name: slider
      at: [300, 400]
      with: [Rect: {size: [400, 40]}, Slider: {min: 10, max: 20, value: 15, knob: knob}]
      children: [name: knob]
    - {use: field, name: first, at: [-600, 200]}
    - {use: field, name: second, at: [-600, 100]}
    - name: terms
      at: [500, 200]
      with: [Label: {rich: true, text: "<link=terms>These terms</link> and all others"}, LinkText]
    - name: view
      at: [0, -200]
      with: [Rect: {size: [300, 200]}, ScrollView: {content: list, thumb: thumb}]
      children:
        - name: list
          with: [Rect: {size: [240, 600]}, Image: {color: [0, 0, 1]}]
          children:
            - {name: item, at: [0, 200], with: [Rect: {size: 100}, Button: {call: Ring}]}
        - {name: thumb, at: [140, 0], with: [Rect: {size: [20, 100]}]}
)";

struct Widgets : testing::Test {
  Widgets() {
    stage.Open(kScene);
    stage.Frames();
  }
  Object& At(std::string_view path) { return stage[fmt::format("canvas/{}", path)]; }
  Vec2 Point(std::string_view path, Vec2 local = {0, 0}) { return LocalToScreen(At(path), local); }
  int Rung() { return stage["canvas"].Get<Bell>().rung; }
  void Tap(int code) { Perform(stage, {event::Key{code, true}, event::Key{code, false}}); }
  static Color Seen(Size point) {
    const Picture picture = Snapshot();
    // Rows of the picture run from the top and screen points from the bottom, so y is turned over:
    // y = 0 reads the last row.
    return picture.At(point.x, picture.size.y - 1 - point.y);
  }

  Stage stage;
};

TEST_F(Widgets, AButtonCallsItsActionUnlessItIsGreyed) {
  ClickOn(stage, At("button"));
  EXPECT_EQ(Rung(), 1);
  // Moves the pointer off the button, so that the colour read is the one it has at rest.
  Perform(stage, {event::MouseMove{{0, 0}}});
  EXPECT_NEAR(Seen(Point("button")).r, 1, 0.01);

  At("button").Get<Button>().interactable = false;
  ClickOn(stage, At("button"));
  EXPECT_EQ(Rung(), 1);
  EXPECT_LT(Seen(Point("button")).r, 0.6);
}

TEST_F(Widgets, AToggleAndASliderTellOfChangesOnly) {
  std::vector<float> told;
  At("toggle").Get<Toggle>().changed.Add([&](bool on) { told.push_back(on); });
  At("slider").Get<Slider>().changed.Add([&](float value) { told.push_back(std::round(value)); });
  EXPECT_FALSE(At("toggle/mark").IsShown());
  ClickOn(stage, At("toggle"));
  EXPECT_TRUE(At("toggle/mark").IsShown());
  // The toggle is already on, so this must not add a second 1 to the list.
  At("toggle").Get<Toggle>().Set(true);

  // The press lands 80 along a track of 400, which is a fifth of the way from 10 to 20, so 12. The
  // end lies beyond the right edge and is held at 20, with the knob at 200.
  Drag(stage, Point("slider", {-120, 0}), Point("slider", {500, -300}));
  EXPECT_EQ(At("slider/knob").LocalPosition().x, 200);
  // Above the maximum, this is held at 20, which the slider already has, so nothing is told.
  At("slider").Get<Slider>().Set(25);
  EXPECT_THAT(told, ElementsAre(1, 12, 20));
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
  InputField& field = At("first").Get<InputField>();
  ClickOn(stage, At("first"));
  Perform(stage, {event::Composition{"deng"}});
  EXPECT_EQ(field.label->text, "deng");
  EXPECT_FALSE(At("first/hint").IsShown());
  // The newline is dropped and the limit of 4 counts characters, not bytes, so only "45" fits
  // after the two Chinese ones. The key that comes with the text must not reach the game's input.
  Perform(stage, {event::Text{"灯塔\n4567"}, event::Key{'4', true}});
  EXPECT_FALSE(Shared<Input>().IsHeld('4'));
  EXPECT_EQ(field.label->text, "灯塔45");

  // The caret ends up after the first character; Delete takes the second and Backspace the first.
  // The last Backspace finds nothing before the caret and must leave "45" alone.
  for (const int code : {key::kHome, key::kRight, key::kDelete, key::kBackspace, key::kBackspace}) Tap(code);
  Shared<Desktop>().SetClipboard("яхта");
  Perform(stage, {event::Key{key::kLeftControl, true}, event::Key{'v', true}});
  // Only two places are free, so the paste is cut to "ях" and goes in at the caret, before "45".
  EXPECT_EQ(field.text, "ях45");
}

TEST_F(Widgets, TheFocusMovesByTabAndEndsByReturnAPressElsewhereOrHiding) {
  InputField& second = At("second").Get<InputField>();
  std::vector<std::string> submitted;
  second.submitted.Add([&](const std::string& text) { submitted.push_back(text); });
  ClickOn(stage, At("first"));
  Tap(key::kTab);
  Perform(stage, {event::Text{"Ann"}});
  Tap(key::kEnter);
  EXPECT_THAT(submitted, ElementsAre("Ann"));
  EXPECT_FALSE(second.IsFocused());

  second.Focus();
  ClickOn(stage, At("toggle"));
  EXPECT_FALSE(second.IsFocused());
  second.Focus();
  At("second").Hide();
  // A hidden field can't be left holding the keyboard, or keys would go on to something nobody
  // sees.
  EXPECT_EQ(Shared<Input>().KeyboardFocus(), nullptr);
}

TEST_F(Widgets, OnlyTheWordsOfALinkAnswer) {
  std::vector<std::string> links;
  At("terms").Get<LinkText>().clicked.Add([&](const std::string& id) { links.push_back(id); });
  // The first click lands on the link's words and the second on the plain text after them, so a
  // single id is expected.
  for (const float x : {-100, 100}) ClickOn(stage, At("terms"), {x, 0});
  EXPECT_THAT(links, ElementsAre("terms"));
}

TEST_F(Widgets, AScrollViewMovesByDragWheelAndThumbAndClipsSightAndPresses) {
  const ScrollView& view = At("view").Get<ScrollView>();
  ClickOn(stage, At("view/list/item"));
  Drag(stage, Point("view"), Point("view", {0, 170}));
  EXPECT_NEAR(view.Offset(), 170, 0.1);
  // The scrolled item now spans 120 to 220 above the view's middle, past the edge at 100, so this
  // click must not ring. The drag began on the item and must not have rung either.
  ClickOn(stage, At("view/list/item"));
  EXPECT_EQ(Rung(), 1);
  EXPECT_GT(Seen(Point("view", {0, 90})).b, 0.9);
  // The list itself reaches up to 270 here, so without clipping this point would be blue.
  EXPECT_LT(Seen(Point("view", {0, 110})).b, 0.2);

  Perform(stage, {event::MouseMove{Point("view")}, event::Wheel{{0, 9}}});
  EXPECT_EQ(view.Offset(), 0);
  Drag(stage, Point("view/thumb"), Point("view/thumb", {0, -50}));
  // The thumb is 100 long on a track of 200 and can travel 100. Half of that moves the content by
  // half its range of 600 - 200 = 400.
  EXPECT_NEAR(view.Offset(), 200, 0.1);
}

}  // namespace
}  // namespace engine
