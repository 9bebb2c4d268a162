/*
 * Drives the frame pacer, the locale reader and the gamepads without opening a window. The pacer
 * is fed made-up clock times, so nothing has to sleep. The gamepad test attaches a virtual SDL
 * device and follows it both ways: its events pass through Gamepads into Input, and the current
 * pad's motor levels come back to the device's rumble callback.
 */
#include <SDL2/SDL.h>

#include "engine/host/frame_pacer.h"
#include "engine/host/gamepads.h"
#include "engine/host/system.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

TEST(FramePacer, JitterNeverReachesTheGameButAStallDoes) {
  FramePacer pacer;
  double now = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const auto [wait, seconds] = pacer.Next(now, 60);
    ASSERT_EQ(seconds, kFixedStep) << frame;
    // One frame in seven takes 25 ms, more than the 16.7 ms that 60 a second allow, so later waits
    // must shrink to win the time back. Without that, the 86 slow frames would end about 0.7 s
    // past 10.
    now += wait + (frame % 7 == 3 ? 0.025 : 0.002);
  }
  EXPECT_NEAR(now, 10, 0.02);

  now = 10 + 2.5 * kFixedStep;
  EXPECT_FLOAT_EQ(pacer.Next(now, 60).seconds, 3 * kFixedStep);
  EXPECT_EQ(pacer.Next(now + 0.002, 60).seconds, kFixedStep);
}

TEST(System, ReadsTheLanguageOfALocale) {
  using enum SystemLanguage;
  // A bare zh leaves the script open, a list counts by its first entry, and kok must not pass for
  // ko.
  const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", kChineseSimplified},
                                                          {"zh_HK", kChineseTraditional},
                                                          {"zh", kChinese},
                                                          {"de_AT@euro", kGerman},
                                                          {"ru:en_GB", kRussian},
                                                          {"C.UTF-8", kEnglish},
                                                          {"kok_IN", kOther}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Gamepads, CarryAVirtualPadsButtonsSticksAndMotors) {
  testing_support::Stage stage;
  Input& input = Shared<Input>();
  // SDL drops joystick presses while the process has no focused window, and this test has none.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Gamepads gamepads;
  const auto frame = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) gamepads.Hear(event);
    stage.Frames();
    gamepads.DriveMotors();
  };

  Size motors(0);
  const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_MAX,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                            .name = "Pier pad",
                                            .userdata = &motors,
                                            .Rumble = [](void* speeds, Uint16 low, Uint16 high) {
                                              *static_cast<Size*>(speeds) = {low, high};
                                              return 0;
                                            }};
  const int index = SDL_JoystickAttachVirtualEx(&description);
  frame();
  ASSERT_THAT(input.PadNames(), testing::Contains("Pier pad"));

  // SDL finds only opened joysticks by instance id, so this needs the frame above, in which
  // Gamepads hears of the device.
  SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  // SDL's minimum is up, while "Vertical" is positive upwards, hence 1 below.
  SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  frame();
  EXPECT_TRUE(input.WentDown(key::PadButton(7)));
  EXPECT_EQ(input.Axis("6th Axis"), -1);
  EXPECT_EQ(input.Axis("Vertical"), 1);

  input.CurrentPad()->low_motor = 1;
  // The motor level is set once, so the last round shows that a pause silences it without
  // forgetting it.
  for (const bool paused : {false, true, false}) {
    input.CurrentPad()->rumble_paused = paused;
    frame();
    EXPECT_EQ(motors, Size(paused ? 0 : SDL_MAX_UINT16, 0));
  }

  SDL_JoystickDetachVirtual(index);
  frame();
  EXPECT_THAT(input.PadNames(), testing::Not(testing::Contains("Pier pad")));
}

}  // namespace
}  // namespace engine
