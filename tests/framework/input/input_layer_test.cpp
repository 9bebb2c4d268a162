/*
 * Injects pad and key events into the shared Input, steps the stage, and checks what InputManager
 * then answers about codes 350 to 365, named axes, any-button queries and rumble. The answers
 * depend on the installed controller: the first tests use the desktop map, later ones swap in
 * console maps through SetController. Pad state outlives such a swap, while lock and region
 * settings alter what a console map reports. The last two tests follow sound through
 * AudioFrequencyAnalyzer to the motors of the current pad.
 */
#include "engine/core/commands.h"
#include "engine/scene/scenes.h"
#include "framework/input/audio_frequency_analyzer.h"
#include "framework/input/console_input_controllers.h"
#include "framework/input/input_manager.h"
#include "framework/input/pc_input_controller.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using namespace engine;
using enum PadAxis;
using testing::ElementsAre;
using Codes = std::vector<int>;

struct InputLayer : testing::Test {
  // stage is declared further down, yet members are built before this body runs, so Do can already
  // step it.
  InputLayer() { Do(event::PadAdded{}); }

  void Do(const InputEvent& event) {
    // Stepping the stage after the injection lets the queries that follow see the event.
    Shared<Input>().Inject(event);
    stage.Frames();
  }

  /// The codes from 350 to 365 that a query affirms.
  static Codes Affirmed(bool (*query)(int)) {
    Codes codes;
    for (int code = 350; code <= 365; ++code) {
      if (query(code)) codes.push_back(code);
    }
    return codes;
  }

  // One event with the codes expected from GetKeyDown and GetKey. held copies pressed unless a row
  // gives it, so it must stay declared after pressed. {Button(8), {}, {358}} thus means held but
  // not reported as pressed.
  struct Row {
    InputEvent event;
    Codes pressed;
    Codes held = pressed;
  };

  /// Tries each row on a fresh pad.
  void Expect(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(&row - rows.data());
      Do(row.event);
      EXPECT_EQ(Affirmed(InputManager::GetKeyDown), row.pressed);
      EXPECT_EQ(Affirmed(InputManager::GetKey), row.held);
      // Swapping the pad drops its buttons and axes; otherwise a trigger left at 1 by one row
      // would show up in the next.
      Do(event::PadRemoved{});
      Do(event::PadAdded{});
    }
  }

  static InputEvent Button(int button) { return event::PadButton{button, true}; }
  static InputEvent Move(PadAxis axis, float value) { return event::PadMove{axis, value}; }

  testing_support::Stage stage;
};

TEST_F(InputLayer, TheDesktopMapsKeys) {
  // The desktop map goes on answering under the lock, whereas the console maps further down fall
  // silent. In the rows, the left trigger counts at 0.3 but not at 0.2.
  InputManager::SetLock(true);
  Expect({{Button(0), {350}},
          {Button(1), {351}},
          {Button(6), {356}},
          {Button(7), {357}},
          {Button(8), {358}},
          {Move(kLeftTrigger, 0.2f), {}},
          {Move(kLeftTrigger, 0.3f), {360}},
          {Move(kRightTrigger, 1), {361}},
          {Move(kCrossY, -1), {362}},
          {Move(kCrossX, 1), {363}},
          {Move(kCrossX, -1), {364}},
          {Move(kCrossY, 1), {365}}});

  // Button 0 goes down and up again while the trigger stays pulled. GetKeyDown still affirms 360
  // because an axis is judged by its position, not by a change, and GetKeyUp affirms 360 for the
  // same held trigger beside the released 350.
  Do(Button(0));
  Do(Move(kLeftTrigger, 1));
  Do(event::PadButton{0, false});
  EXPECT_THAT(Affirmed(InputManager::GetKeyDown), ElementsAre(360)) << "an axis is a level";
  EXPECT_THAT(Affirmed(InputManager::GetKeyUp), ElementsAre(350, 360));
}

TEST_F(InputLayer, TheDesktopMapsAxes) {
  // A value of 0.2 is swallowed by the dead zone, but 0.21 comes through as 0.21: what passes is
  // not rescaled.
  for (const auto& [raw, read] : {std::pair{0.2f, 0.f}, {0.21f, 0.21f}, {-0.5f, -0.5f}}) {
    Do(Move(kLeftX, raw));
    EXPECT_EQ(InputManager::GetAxis("Horizontal"), read);
  }
  // The left stick still stands at -0.5 from the loop, so both are equally far out and the right
  // one wins. At -0.6 the left one leads: magnitude decides, and the sign is kept.
  Do(Move(kRightX, 0.5f));
  EXPECT_EQ(InputManager::Horizontal1(), 0.5f) << "a tie goes to the second stick";
  Do(Move(kLeftX, -0.6f));
  EXPECT_EQ(InputManager::Horizontal1(), -0.6f);
  Do(Move(kLeftTrigger, 1));
  EXPECT_EQ(InputManager::GetAxis("LT"), 0);
}

TEST_F(InputLayer, AnyButtonHearsPadsAndAxesButNoOtherKeys) {
  Do(event::Key{key::kSpace, true});
  EXPECT_TRUE(InputManager::anyKeyDown());
  EXPECT_FALSE(InputManager::anyBttonDown());
  Do(Button(5));
  EXPECT_TRUE(InputManager::anyBttonDown());
  EXPECT_THAT(stage.Log(), ElementsAre("buttonInfo === 5"));
  // 0.1 would read as 0 under the dead zone shown for Horizontal, yet it is enough for this query.
  Do(Move(kLeftY, 0.1f));
  EXPECT_TRUE(InputManager::anyBttonDown());
}

TEST_F(InputLayer, ReportsDeviceChangesOnceFromTheFirstQueryOn) {
  std::vector<std::string> heard;
  BaseInputController::deviceChangeAddHandle().Add(
      [&](const Pad& pad, auto) { heard.push_back("+" + pad.name); });
  BaseInputController::deviceChangeRemoveHandle().Add(
      [&](const Pad& pad, auto) { heard.push_back("-" + pad.name); });
  // This pad comes before Init, so its arrival goes unheard, but it is known from then on and its
  // removal is reported as "-early".
  Do(event::PadAdded{2, "early"});
  InputManager::Controller().Init();
  Do(event::PadAdded{3, "late"});
  // Pad 3 is already known; a second arrival under another name is no device change.
  Do(event::PadAdded{3, "renamed"});
  Do(event::PadRemoved{2});
  // Nothing initialises or queries the new controller before pad 3 leaves, so that removal is not
  // reported.
  InputManager::SetController(std::make_unique<PcInputController>());
  Do(event::PadRemoved{3});
  EXPECT_THAT(heard, ElementsAre("+late", "-early"));
}

TEST_F(InputLayer, TheDesktopMapHandsRumbleToTheGame) {
  std::vector<int> calls;
  const auto stop = [&] { calls.push_back(-1); };
  // With no RumblePlayer set, the stop callback runs at once and leaves the first -1. With one
  // set, the player receives the id 2 and calls done itself, giving 2 and -1.
  InputManager::StartVibrationByDeviceName("", 1, stop);
  InputManager::RumblePlayer() = [&](int id, const std::function<void()>& done) {
    calls.push_back(id);
    done();
  };
  InputManager::StartVibrationByDeviceName("", 2, stop);
  EXPECT_THAT(calls, ElementsAre(-1, 2, -1));
}

TEST_F(InputLayer, TheConsoleMapsKeys) {
  InputManager::SetController(std::make_unique<XBXInputController>());
  // Buttons 0 and 1 are swapped against the desktop map, and button 7 yields two codes at once.
  // The right trigger is held at 0.02 but counts as pressed only at 0.04, so rows near that limit
  // need a separate held list.
  Expect({{Button(1), {350}},
          {Button(0), {351}},
          {Button(2), {352}},
          {Button(6), {}},
          {Button(7), {356, 357}},
          {Move(kRightTrigger, 0.02f), {}, {361}},
          {Move(kRightTrigger, 0.04f), {361}},
          {Move(kLeftTrigger, 0.04f), {360, 361}, {360}},
          {Move(kCrossY, 1), {365}}});
  // The regional setting swaps the two buttons back for this map. It stays on below, where the PS4
  // map still takes 350 from button 1 until its own PS4Opposite is set.
  Shared<InputControlConfig>().isAsia = true;
  Expect({{Button(0), {350}}, {Button(1), {351}}});

  auto owned = std::make_unique<PS4InputController>();
  // Ownership moves to InputManager on the next line; the reference serves to change the map later
  // and holds only while this controller stays installed.
  PS4InputController& map = *owned;
  InputManager::SetController(std::move(owned));
  Expect({{Button(1), {350}},
          {Button(3), {352}, {353}},
          {Button(8), {}, {358}},
          {Button(10), {360}, {}},
          {Move(kRightTrigger, 0.04f), {359}, {361}}});
  map.PS4Opposite = true;
  Expect({{Button(0), {350}}});
  InputManager::SetLock(true);
  Expect({{Button(0), {}}, {Move(kLeftTrigger, 1), {}}});
}

TEST_F(InputLayer, TheConsoleMapsAxesAndRumble) {
  // The pad is moved just once. Both maps then read the same trigger at 0.75, one as -0.75 and the
  // other as 0.75.
  Do(Move(kLeftX, 0.5f));
  Do(Move(kRightTrigger, 0.75f));
  InputManager::SetController(std::make_unique<XBXInputController>());
  EXPECT_EQ(InputManager::GetAxis("RT"), -0.75f);
  InputManager::SetController(std::make_unique<GameCoreInputController>());
  EXPECT_EQ(InputManager::GetAxis("RT"), 0.75f);
  EXPECT_EQ(InputManager::GetAxis("Horizontal"), 0);
  EXPECT_EQ(InputManager::Horizontal1(), 0.5f);
  InputManager::SetLock(true);
  EXPECT_EQ(InputManager::Horizontal1(), 0);
  EXPECT_THROW(InputManager::StopVibrationByDeviceName(""), std::logic_error);
}

TEST_F(InputLayer, TheAnalyzerPlaysTheHighBandOnTheMotors) {
  stage.Open("- {name: ear, with: [AudioFrequencyAnalyzer: {audioClip: test/tones}]}");
  stage.Run(0.2f);
  auto& analyzer = stage["ear"].Get<AudioFrequencyAnalyzer>();
  const auto entry = [&](int i) { return analyzer.frequencyData[i]; };
  EXPECT_EQ(entry(10), Vec2(analyzer.spectrumData[10], 0));
  EXPECT_EQ(entry(31), Vec2(0));
  EXPECT_NEAR(entry(32).y, 0.5, 0.03);
  EXPECT_EQ(entry(600), Vec2(analyzer.spectrumData[600], 0));

  stage.Run(1);
  // Each y encodes its own index, so the motor strength reveals which entry was played: entry 10
  // holds 11/1024, and 11 - 1 gives 10 again. Dividing by a power of two is exact in a float, so
  // the cast back to int cannot slip by one.
  for (int i = 0; i < 1024; ++i) analyzer.frequencyData[i].y = (i + 1) / 1024.f;
  RunDeveloperCommand("TestPlay");
  std::vector<int> played;
  // The limit of 999 ends the loop if the rumble never pauses. Playback gains ten entries in four
  // frames (0, 1, 4, 7, 10), or 2.5 a frame, so 1024 entries last 410 frames.
  for (const Pad& pad = *Shared<Input>().CurrentPad(); !pad.rumble_paused && played.size() < 999;
       stage.Frames()) {
    played.push_back(static_cast<int>(pad.high_motor * 1024) - 1);
  }
  ASSERT_EQ(played.size(), 410u);
  EXPECT_THAT(Codes(played.begin(), played.begin() + 7), ElementsAre(0, 1, 4, 7, 10, 11, 14));

  RunDeveloperCommand("Test");
  EXPECT_TRUE(analyzer.audioSource->IsPlaying());
}

TEST_F(InputLayer, TheRumbleBenchGivesTheDevelopersCommandsSomethingToRun) {
  Shared<Scenes>().Open("rumbleDemo");
  stage.Run(1);
  const Pad& pad = *Shared<Input>().CurrentPad();
  ASSERT_TRUE(RunDeveloperCommand("TestPlay"));
  float strongest = 0;
  // pad is a reference to the live pad, so each frame's strength is seen, and one shaking frame
  // among the sixty is enough.
  for (int frame = 0; frame < 60; ++frame, stage.Frames()) strongest = std::max(strongest, pad.high_motor);
  EXPECT_FALSE(pad.rumble_paused);
  EXPECT_GT(strongest, 0) << "the music's high notes shake the pad";
  ASSERT_TRUE(RunDeveloperCommand("TestStop"));
  EXPECT_TRUE(pad.rumble_paused);
  EXPECT_TRUE(RunDeveloperCommand("Test"));
}

}  // namespace
}  // namespace framework
