/*
 * Opens small window templates through the shared WindowControl and checks what the scene shows,
 * back to front, after each call. The Windows fixture writes the templates, opens a scene with a
 * camera and then initialises the control, so a test can open windows at once. Stack reads the
 * outcome from the scene's root, while CurrentWindowList gives the control's own record of it. The
 * last two tests do without the fixture: one drags a slider, the other opens a message box before
 * any initialisation.
 */
#include "engine/scene/scenes.h"
#include "framework/windows/dark_modal.h"
#include "framework/windows/info_window.h"
#include "framework/windows/window_layer.h"
#include "framework/windows/window_manager.h"
#include "support/engine/gestures.h"

namespace framework {
namespace {

using namespace testing;
using namespace testing_support;

/// Closes when the player clicks beside it.
struct ShyWindow : BaseWindow {
  void OnClickModalHandle() override { CloseScreen(); }
};
COMPONENTS(ShyWindow)

struct Windows : Test {
  // Four kinds of template: "shy" is modal with its own overlay strength, "note" has no overlay,
  // "once" must not be cached, and "bare" carries no window component at all, for the error case.
  Windows() {
    Define("shy", "ShyWindow: {modalAlpha: 0.6}");
    Define("note", "BaseWindow: {modal: false}");
    Define("once", "BaseWindow: {donotCache: true}");
    Define("bare", "Blocker");
    stage.Open("[{name: camera, with: [Camera]}]");
    windows.Internal_Init();
  }
  void Define(const char* name, const char* component) {
    // Doubled braces are literal ones to fmt. The first call writes {name: shy, active: false,
    // with: [Rect, ShyWindow: {modalAlpha: 0.6}]}.
    stage.Put(fmt::format("templates/UI/Windows/{}.yaml", name),
              fmt::format("{{name: {}, active: false, with: [Rect, {}]}}", name, component));
  }
  /// What shows over the scene, back to front.
  static std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const Object& child : SceneRoot().Children()) {
      // The camera belongs to the scene and not to the windows. Hidden children are left out, so a
      // closed window that is kept for later does not count.
      if (child.IsShown() && child.Name() != "camera") names.emplace_back(child.Name());
    }
    return names;
  }

  Stage stage;
  WindowControl& windows = Shared<WindowControl>();
};

TEST_F(Windows, TheOverlayLiesJustBelowTheTopmostModalWindow) {
  windows.OpenWindow("shy");
  // "note" is not modal, so the overlay stays beneath "shy". Opening "once", which is modal, moves
  // it up past both.
  windows.OpenWindow("note");
  EXPECT_THAT(Stack(), ElementsAre("DarkModal", "shy", "note"));
  EXPECT_FLOAT_EQ(stage["DarkModal/dark"].Get<Image>().color.a, 0.6f);
  windows.OpenWindow("once");
  EXPECT_THAT(Stack(), ElementsAre("shy", "note", "DarkModal", "once"));

  // With true as second argument "once" gives way to "note", and the overlay drops back beneath
  // "shy", the only modal window left.
  windows.OpenWindow("note", true);
  EXPECT_THAT(Stack(), ElementsAre("DarkModal", "shy", "note"));
  // Opening a window that is already open raises it to the front and adds no second entry to the
  // list.
  windows.OpenWindow("shy");
  EXPECT_EQ(Stack().back(), "shy");
  EXPECT_THAT(windows.CurrentWindowList(), ElementsAre("shy", "note"));

  windows.CloseAllWindows();
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_EQ(windows.CurrentWindow(), nullptr);
}

TEST_F(Windows, AClickOnTheOverlayReachesOnlyTheCurrentWindow) {
  windows.OpenWindow("shy");
  windows.OpenWindow("note");
  // "note" is current here, so "shy" must not hear the click although the overlay lies directly
  // beneath it. Once "note" has gone back, the same click closes "shy" and the overlay goes with
  // it.
  ClickOn(stage, stage["DarkModal"]);
  EXPECT_TRUE(windows.IsWindowShow("shy"));
  windows.CurrentWindow()->BackScreen();
  ClickOn(stage, stage["DarkModal"]);
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Windows, AnnouncesEachStateOnceAndInOrder) {
  std::vector<std::string> heard;
  for (const auto& [signal, name] : {std::pair{&windows.On_ShowingHandle, "showing"},
                                     {&windows.On_ShowedHandle, "showed"},
                                     {&windows.On_ClosingHandle, "closing"},
                                     {&windows.On_ClosedHandle, "closed"}}) {
    // The handler outlives this turn of the loop, so it copies the name pointer. It may refer to
    // the list, which stands outside the loop.
    signal->Add([&heard, name = name](WindowScreen& screen) {
      heard.push_back(fmt::format("{} {:d}{:d}", name, screen.IsOpened(), screen.IsShowed()));
    });
  }
  // Closing a window that is not open and opening one that already is must both stay silent, so
  // four calls give just four announcements. The digits are IsOpened and IsShowed at that moment:
  // "showing 10" is opened but not yet showed.
  windows.CloseWindow("note");
  windows.OpenOrCloseWindow("note");
  windows.OpenWindow("note");
  windows.OpenOrCloseWindow("note");
  EXPECT_THAT(heard, ElementsAre("showing 10", "showed 11", "closing 11", "closed 00"));
}

TEST_F(Windows, KeepsAWindowUntilItIsCleanedAwayOrGoesWithItsScene) {
  // These references do not keep a window alive: they turn false when it is destroyed, which is
  // how the test sees what the cache let go.
  const engine::Ref<BaseWindow> note = windows.GetWindow("note"), once = windows.GetWindow("once");
  // Each opening replaces the window before it. So "note" is closed but kept, "once" is closed and
  // destroyed, and "shy" stays open, which also spares it from the cleaning below.
  for (const char* name : {"note", "once", "shy"}) windows.OpenWindow(name, true);
  stage.Frames();
  EXPECT_EQ(windows.GetWindow("note"), note.get());
  EXPECT_FALSE(once);
  windows.CleanWindowCache();
  stage.Frames();
  EXPECT_FALSE(note);
  EXPECT_THAT(Stack(), ElementsAre("DarkModal", "shy"));

  // The open window goes with its scene, and the control must drop it from its list, or the next
  // opening would work with a dead window.
  stage.Open("[]");
  EXPECT_THAT(windows.CurrentWindowList(), IsEmpty());
  windows.OpenWindow("shy");
  EXPECT_THAT(Stack(), ElementsAre("DarkModal", "shy"));

  stage.Open("[{name: layer, with: [Canvas, WindowLayer]}]");
  windows.OpenWindow("shy");
  // Under a WindowLayer the windows are its children and not the root's, so Stack would miss them.
  // Sibling indices show that the overlay lies directly beneath.
  EXPECT_EQ(stage["layer/DarkModal"].IndexInParent() + 1, stage["layer/shy"].IndexInParent());
}

TEST_F(Windows, SaysWhatItCannotOpenOrRegister) {
  // "memo" is a second name for the template "note": the list below reports the name it was opened
  // by, the scene the template's name. The failed registration that follows leaves this first one
  // in force.
  windows.RegisterWindow({"memo", "note"});
  EXPECT_THROW(windows.RegisterWindow({"memo", "shy"}), std::invalid_argument);
  // The empty name is ignored without an error, so the three errors come from the repeated
  // registration, "none" and "bare".
  for (const char* name : {"", "none", "bare", "memo"}) windows.OpenWindow(name);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("重复注册ScreenName：memo", "未找到预制:UI/Windows/none",
                                              "bare预制未添加VaroWindow脚本!"));
  EXPECT_THAT(windows.CurrentWindowList(), ElementsAre("memo"));
  EXPECT_THAT(Stack(), ElementsAre("note"));
}

TEST_F(Windows, TheMessageBoxAsksOrOnlyTells) {
  std::string answers;
  for (const char* button : {"confirm", "cancel"}) {
    InfoWindow::Open(
        "Leave?", "The tide is in.", [&] { answers += 'y'; }, [&] { answers += 'n'; });
    EXPECT_EQ(Find("message").Get<Label>().text, "The tide is in.");
    EXPECT_FALSE(stage["InfoWindow/board/okay"].IsShown());
    ClickOn(stage, Find(button));
  }
  EXPECT_EQ(answers, "yn");

  // Without callbacks only the okay button is offered, and the answers must stay as they were.
  InfoWindow::Open("Saved", "");
  EXPECT_FALSE(stage["InfoWindow/board/cancel"].IsShown());
  ClickOn(stage, Find("okay"));
  EXPECT_EQ(answers, "yn");
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST(WindowSlider, IsASliderUnderTheNameThatWindowsKnow) {
  Stage stage;
  stage.Open(R"(
- {name: camera, with: [Camera]}
- name: canvas
  with: [Canvas]
  children:
    - name: volume
      with: [Rect: {size: [400, 40]}, SliderControl: {min: 0, max: 100, value: 50, knob: knob}]
      children: [name: knob]
)");
  stage.Frames();
  Object& volume = stage["canvas/volume"];
  std::vector<float> told;
  volume.Get<SliderControl>().changed.Add([&](float value) { told.push_back(std::round(value)); });
  Drag(stage, LocalToScreen(volume, {0, 0}), LocalToScreen(volume, {100, 0}));
  Drag(stage, LocalToScreen(volume, {100, 0}), LocalToScreen(volume, {900, 0}));
  // The slider is 400 wide for a range of 100, so a drag of 100 adds 25 to the 50 it starts with.
  // The second drag would pass the end and stops at 100, which puts the knob at 200, half the
  // width from the centre.
  EXPECT_THAT(told, ElementsAre(75, 100)) << "and no further than its end";
  EXPECT_EQ(stage["canvas/volume/knob"].LocalPosition().x, 200);
}

TEST(WindowManager, DoesNothingBeforeItIsInitialised) {
  Stage stage;
  stage.Open("[]");
  InfoWindow::Open("Too", "early");
  EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

}  // namespace
}  // namespace framework
