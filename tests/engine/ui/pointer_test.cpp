/*
 * Sends mouse and touch events through a running stage and checks which object hears them. Ear
 * components write what they receive to one shared list, Heard, and TakeHeard empties it, so each
 * expectation covers the events since the last one. The fixture's scene stacks colliders, a camera
 * canvas and an overlay canvas, so that the order of picking shows. PressPointOf is tested from
 * the other side: it looks for a point where a press would reach a given object.
 */
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "support/engine/gestures.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

struct Heard : std::vector<std::string> {};

struct Ear : Component, PointerListener {
  void Note(const char* what) { Shared<Heard>().push_back(fmt::format("{} {}", Self().Name(), what)); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnClick(const PointerEvent&) override { Note("click"); }
};
COMPONENTS(Ear)

std::vector<std::string> TakeHeard() { return std::exchange(Shared<Heard>(), {}); }

// Converting to Vec2 drops the depth, so the matcher takes both screen points and positions in the
// world.
MATCHER_P(IsAt, point, "") { return Distance(Vec2(arg), point) < 0.01f; }

struct Pointing : testing::Test {
  Pointing() {
    // The veil covers the canvas but has no listener, so presses must pass through it to the hint.
    // The right button listens on the parent while only its child has a Rect, so a press on the
    // child must be handed up.
    stage.Open(R"(
- {name: camera, at: [3, 1, -10], with: [Camera]}
- {name: floor, at: [3, 1, -1], with: [BoxCollider: {size: 30, trigger: true}, Ear]}
- {name: hint, at: [3, 1, -2], with: [BoxCollider: {size: 1, trigger: true}, Ear]}
- name: canvas
  with: [Canvas]
  children:
    - {name: veil, with: [Rect: {anchor: fill}, Image]}
    - {name: left, at: [-500, 0], with: [Rect: {size: 200}, Ear]}
    - {name: right, at: [500, 0], with: [Ear], children: [{name: face, with: [Rect: {size: 200}]}]}
    - {name: corner, at: [-100, -50], with: [Rect: {size: 100, anchor: topRight}, Ear]}
    - {name: cover, active: false, with: [Rect: {anchor: fill}, Blocker, CanvasGroup]}
- name: overlay
  with: [Canvas: {overlay: true, match: 0}]
  children: [{name: stick, at: [100, 100], with: [Rect: {size: 100, anchor: bottomLeft}, Ear]}]
)");
    stage.Frames();
  }
  Vec2 PlaceOf(std::string_view path) { return LocalToScreen(stage[path], {0, 0}); }

  Stage stage;
};

TEST_F(Pointing, TheInterfaceComesFirstAndThenTheNearestCollider) {
  for (const char* path : {"hint", "canvas/left", "canvas/right", "overlay/stick"}) {
    ClickOn(stage, stage[path]);
    const std::string name(stage[path].Name());
    EXPECT_THAT(TakeHeard(), ElementsAre(name + " down", name + " up", name + " click"));
  }
  // This point is off the small hint but still on the floor behind it.
  EXPECT_EQ(PickAt(PlaceOf("hint") + 100.f), &stage["floor"]);
}

TEST_F(Pointing, TheReleaseGoesToWhatTookThePressAndIsThenNoClick) {
  Drag(stage, PlaceOf("canvas/left"), PlaceOf("canvas/right"));
  EXPECT_THAT(TakeHeard(), ElementsAre("left down", "left up"));

  // The pointer still rests on the right button, where the drag ended. Once that button is
  // destroyed, the release has no receiver and must be dropped.
  Perform(stage, {event::MouseButton{0, true}});
  stage["canvas/right"].Destroy();
  Perform(stage, {event::MouseButton{0, false}});
  EXPECT_THAT(TakeHeard(), ElementsAre("right down"));
}

TEST_F(Pointing, TwoFingersHoldTwoButtons) {
  const Vec2 left = PlaceOf("canvas/left"), right = PlaceOf("canvas/right");
  Perform(stage, {event::Touch{0, left, true}, event::Touch{1, right, true}, event::Touch{0, left, false}});
  EXPECT_THAT(TakeHeard(), ElementsAre("left down", "right down", "left up", "left click"));
}

TEST_F(Pointing, ABlockerKeepsPressesFromWhatIsBehindIt) {
  stage["canvas/cover"].Show();
  ClickOn(stage, stage["hint"]);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_FALSE(PressPointOf(stage["canvas/left"]));
  // The overlay is in front of the canvas that holds the blocker, so its stick stays within reach.
  EXPECT_TRUE(PressPointOf(stage["overlay/stick"]));

  stage["canvas/cover"].Get<CanvasGroup>().pressable = false;
  EXPECT_TRUE(PressPointOf(stage["canvas/left"]));
}

// A press is aimed at the middle of what is drawn, and finds nothing where the collider lies apart from it.
TEST(PressPoint, IsWhereTheThingIsDrawn) {
  Stage stage;
  // The face of "on" spans x from -3 to -2, inside the collider's -4 to -2, so the press goes to
  // the face's middle and not the collider's. The hidden child must not pull that point aside. The
  // face of "off" starts 1.5 above the centre, beyond the collider's top at 0.5.
  stage.Open(R"(
- {name: camera, at: [0, 0, -10], with: [Camera]}
- name: on
  at: [-3, 0]
  with: [BoxCollider: {size: [2, 1], trigger: true}, Ear]
  children: [{name: face, at: [0.5, 0], with: [SpriteRenderer: {size: [1, 1]}]}, {name: pressed, active: false, at: [-5, 0], with: [SpriteRenderer: {size: 1}]}]
- name: off
  at: [3, 0]
  with: [BoxCollider: {size: 1, trigger: true}, Ear]
  children: [{name: face, at: [0, 2], with: [SpriteRenderer: {size: 1}]}]
- {name: painted, at: [0, -3], with: [BoxCollider: {size: 1, trigger: true}, Ear]}
)");
  stage.Frames();
  EXPECT_THAT(PressPointOf(stage["on"]).value(), IsAt(LocalToScreen(stage["on/face"])));
  EXPECT_FALSE(PressPointOf(stage["off"]));
  // What has nothing of its own drawn is pressed anywhere in its collider.
  EXPECT_THAT(PressPointOf(stage["painted"]).value(), IsAt(LocalToScreen(stage["painted"])));
}

TEST_F(Pointing, ACanvasFollowsTheCameraAndTheScreen) {
  Object& corner = stage["canvas/corner"];
  // The canvas measures 1920 by 1080 from its middle, so the top right corner is at (960, 540),
  // and the anchor offset gives (860, 490).
  EXPECT_THAT(corner.LocalPosition(), IsAt(Vec2(860, 490)));
  EXPECT_FLOAT_EQ(corner.Position().z, 90);

  stage["camera"].SetPosition({-4, 0, -10});
  Shared<Screen>().size = {960, 720};
  stage.Frames();
  EXPECT_THAT(stage["canvas"].Position(), IsAt(Vec2(-4, 0)));
  // The canvas keeps its shape on the taller screen: scaled by 0.5 it is 540 high, with 90 left
  // free below and above. That gives x = 960 - 50 and y = 90 + 540 - 25.
  EXPECT_THAT(PlaceOf("canvas/corner"), IsAt(Vec2(910, 605)));
  // The overlay spans the whole screen, so the stick is measured from the screen's own corner: 100
  // * 0.5 = 50.
  EXPECT_THAT(stage["overlay/stick"].Position(), IsAt(Vec2(50, 50)));
  EXPECT_EQ(PickAt({910, 605}), &corner);
  EXPECT_EQ(PickAt({50, 50}), &stage["overlay/stick"]);
}

}  // namespace
}  // namespace engine
