#include <sanitizer/lsan_interface.h>

#include <csignal>

#include "engine/animation/animator.h"
#include "engine/core/core.h"
#include "engine/host/virtual_display.h"
#include "engine/host/window_host.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1};
const Color kSky = Color(0x2a, 0x24, 0x50, 255) / 255.f, kPost = Color(0xff, 0xb4, 0x54, 255) / 255.f;

/// Sits on the walker, steers it by the keys, and plays the scene from outside the window.
struct Visitor : Component, ContactListener {
  const VirtualDisplay* display = nullptr;
  int clicks = 0;
  bool on_mat = false;
  bool finished = false;

  void OnFirstFrame() override {
    Find("button").Get<Button>().clicked.Add([this] { ++clicks; });
    Start(&Visitor::Visit);
  }
  void OnFrame() override { Self().Get<Body>().velocity = {6 * Shared<Input>().Axis("Horizontal"), 0}; }
  void OnTriggerEnter(Collider&) override { on_mat = true; }

  /// `pixel` counts from the display's top left.
  bool Shows(Size pixel, Color color) const {
    return glm::length(display->Look().At(pixel.x, pixel.y) - color) < 0.03f;
  }

  /// Waits until the condition holds, and fails the test if it never does.
  Routine Expect(const char* what, bool (*holds)(const Visitor&)) {
    const double limit = Time().real_now + 10;
    while (!holds(*this) && Time().real_now < limit) co_await NextFrame();
    EXPECT_TRUE(holds(*this)) << what;
  }

  Routine Visit() {
    using V = const Visitor&;
    Screen& screen = Shared<Screen>();
    EXPECT_EQ(screen.size, Size(1024, 576));
    display->Drive(
        "search --sync --onlyvisible --name '^Window test$' windowmove 0 0 windowsize 1280 720 windowfocus");
    co_await Expect("the picture fills the resized window", [](V v) { return v.Shows({1270, 710}, kSky); });

    // The porthole's middle is at (307, 227), and its radius is 133.
    co_await Expect("the vane shows inside the mask", [](V v) { return v.Shows({230, 227}, kRed); });
    EXPECT_TRUE(Shows({190, 110}, kSky)) << "and not outside it";
    EXPECT_TRUE(Shows({307, 227}, kPost)) << "the post is in front";
    for (const char* name : {"chinese", "russian"})
      EXPECT_GE(Find(name).Get<Label>().Lines().size(), 3u) << name;
    WritePng(display->Look(), testing::TempDir() + "lantern-pier-window.png");

    display->Drive("mousemove 1040 493 click 1");
    co_await Expect("the button is clicked", [](V v) { return v.clicks == 1; });
    Find("vane").Get<Animator>().Play("turned");
    co_await Expect("the vane turns", [](V v) { return v.Shows({230, 227}, kGreen); });

    display->Drive("keydown Right");
    co_await Expect("the walker reaches the trigger", [](V v) { return v.on_mat; });
    display->Drive("keyup Right");

    screen.full_screen = true;
    screen.size = {640, 480};
    co_await Expect("a full screen of 4:3 has bars", [](V v) { return v.Shows({150, 360}, kBlack); });
    EXPECT_EQ(screen.size, Size(640, 480));
    display->Drive("mousemove 940 460 click 1");
    co_await Expect("the button is clicked where it now shows", [](V v) { return v.clicks == 2; });

    screen.full_screen = false;
    screen.size = {800, 450};
    co_await Seconds(0.3f);
    EXPECT_EQ(screen.size, Size(800, 450));

    finished = true;
    EXPECT_EQ(std::raise(SIGTERM), 0);
  }
};

/// Asks for what a window system without a window manager cannot give, and sizes the window beyond the
/// display.
struct Asker : Component {
  const VirtualDisplay* display = nullptr;
  bool finished = false;

  void OnFirstFrame() override { Start(&Asker::Ask); }

  /// Whether the scene's post is drawn where it would be in a 1024 by 576 window in the display's middle.
  bool FitsTheFirstWindow() const {
    return glm::length(display->Look().At(128 + 307 * 4 / 5, 72 + 227 * 4 / 5) - kPost) < 0.03f;
  }

  Routine Ask() {
    Screen& screen = Shared<Screen>();
    co_await Seconds(0.3f);
    EXPECT_TRUE(FitsTheFirstWindow());
    screen.full_screen = true;
    co_await Seconds(0.5f);
    EXPECT_TRUE(FitsTheFirstWindow()) << "the picture fits the window that there is, not the full screen";
    EXPECT_EQ(screen.size, Size(1024, 576));
    co_await Seconds(1.5f);
    EXPECT_FALSE(screen.full_screen) << "full screen has not come, and the game is told so";
    EXPECT_TRUE(FitsTheFirstWindow());

    screen.size = {1920, 1080};
    co_await Seconds(0.5f);
    EXPECT_EQ(screen.size, Size(1280, 720)) << "the window keeps to the display";
    const Picture shown = display->Look();
    EXPECT_LT(glm::length(shown.At(307, 227) - kPost), 0.03f) << "and the picture to the window";
    EXPECT_LT(glm::length(shown.At(2, 2) - kSky), 0.03f);
    EXPECT_LT(glm::length(shown.At(1277, 717) - kSky), 0.03f);
    finished = true;
    App().Quit();
  }
};

/// The environment that a stage of the tests' assets runs in, for a real window to run in too.
Environment StagedEnvironment() {
  Environment environment;
  const testing_support::Stage stage([&](Environment& staged) { environment = staged; });
  return environment;
}

TEST(Window, FitsThePictureToTheWindowThatThereIsAndTheWindowToTheDisplay) {
#ifdef __SANITIZE_ADDRESS__
  // As below: the libraries that SDL loads for a window leave a few blocks behind.
  const __lsan::ScopedDisabler no_leak_check;
#endif
  const Environment environment = StagedEnvironment();
  const VirtualDisplay display;
  WindowHost host("Window test", environment);
  Shared<Scenes>().Open("window");
  Asker& asker = Find("walker").Add<Asker>();
  asker.display = &display;
  asker.After(30, [] { App().Quit(); });
  host.Run();
  EXPECT_TRUE(asker.finished);
}

TEST(Window, ShowsAndPlaysASceneAndQuitsInGoodOrder) {
#ifdef __SANITIZE_ADDRESS__
  // The libraries that SDL loads for a window are unloaded with it, and leave a few blocks behind.
  const __lsan::ScopedDisabler no_leak_check;
#endif
  const Environment environment = StagedEnvironment();
  const log::Listener listener(
      [](log::Level level, std::string_view line) { EXPECT_NE(level, log::Level::kError) << line; });
  const VirtualDisplay display;
  bool finished_before_quitting = false;
  {
    WindowHost host("Window test", environment);
    Shared<Scenes>().Open("window");
    Visitor& visitor = Find("walker").Add<Visitor>();
    visitor.display = &display;
    visitor.After(120, [] { App().Quit(); });
    App().quitting.Add([&] { finished_before_quitting = visitor.finished && Time().now < 120; });
    host.Run();
  }
  EXPECT_TRUE(finished_before_quitting);
}

}  // namespace
}  // namespace engine
