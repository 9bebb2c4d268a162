/*
 * Rumbles the pad by two routes, each a routine that runs across frames: a request by id, repeated
 * until the input layer calls back, and motor strengths held on the current pad until their time
 * is up.
 */
#include "engine/input/input.h"
#include "game/state/controls.h"
#include "game/state/game_manager.h"

namespace state {

void GameManager::_GamepadVibrate(VibrationId id) { Start(&GameManager::RequestRumble, id); }

void GameManager::_GamepadVibrate(float low, float high, float time) {
  Start(&GameManager::RunMotors, low, high, time);
}

void GameManager::GamepadVibarate(int id, const std::function<void()>& callback) {
  constexpr std::array kLowMotor{0.5f, 1.0f, 0.5f};
  // Ids 0, 1 and 2 drive the low motor at 0.5, 1 and 0.5; another id moves nothing, but the
  // callback still runs.
  if (id >= 0 && id < std::ssize(kLowMotor)) _GamepadVibrate(kLowMotor[id], 0, 0.1f);
  if (callback) callback();
}

Routine GameManager::RequestRumble(VibrationId id) {
  // Shared with the callback, which may outlive this routine's own variables.
  const auto stopped = std::make_shared<bool>(false);
  while (!*stopped) {
    InputManager::StartVibrationByDeviceName("", static_cast<int>(id), [stopped] { *stopped = true; });
    co_await NextFrame();
  }
  InputManager::StopVibrationByDeviceName("");
}

Routine GameManager::RunMotors(float low, float high, float time) {
  Input& input = Shared<Input>();
  if (!input.CurrentPad()) co_return;
  input.CurrentPad()->low_motor = low;
  input.CurrentPad()->high_motor = high;
  // The pad may be unplugged at any moment.
  for (const double end = Time().now + time; Pad* pad = input.CurrentPad();) {
    pad->rumble_paused = Time().now >= end;
    if (pad->rumble_paused) break;
    co_await NextFrame();
  }
}

}  // namespace state
