/*
 * Answers key and axis queries for the console maps. The public queries check InputManager's lock
 * first; those for went-down and went-up then pass through Edge, which reads triggers as axes and
 * leaves the rest to Button, where virtual codes become pad button numbers. A map varies the
 * result by overriding IsSwapped, RightTriggerAxis or Edge.
 */
#include "framework/input/console_input_controllers.h"

#include <cmath>
#include <stdexcept>

#include "framework/input/input_manager.h"

namespace framework {

using namespace engine;
using namespace virtual_key;

namespace {

// These two lie just past kSelect (357), where Button passes codes on unchanged, so
// PS4InputController::Edge has to catch them first.
constexpr int kPs4LeftTrigger = 358;
constexpr int kPs4RightTrigger = 359;

// Reads the engine's axis directly, so a pull counts from just above 0.03 and not from the 0.2 of
// GetAxis.
bool IsPulled(std::string_view axis) {
  return std::abs(Shared<Input>().Axis(axis)) > BaseInputController::Throshould;
}

// The throw comes before any stop callback could run, so a caller gets the exception and no
// callback.
[[noreturn]] void FailRumble() { throw std::logic_error("not implemented"); }

}  // namespace

bool ConsoleInputController::GetKeyDown(int keyCode) const {
  return !InputManager::Lock() && Edge(keyCode, &Input::WentDown);
}

bool ConsoleInputController::GetKeyUp(int keyCode) const {
  return !InputManager::Lock() && Edge(keyCode, &Input::WentUp);
}

bool ConsoleInputController::GetKey(int keyCode) const {
  if (InputManager::Lock()) return false;
  if (keyCode == kLeftTrigger) return Shared<Input>().Axis("LT") != 0;
  if (keyCode == kRightTrigger) return Shared<Input>().Axis("RT") != 0;
  return Button(keyCode, &Input::IsHeld);
}

bool ConsoleInputController::IsSwapped() const { return Shared<InputControlConfig>().isAsia; }

bool ConsoleInputController::Edge(int keyCode, KeyQuery query) const {
  if (keyCode == kLeftTrigger) return IsPulled("9th Axis");
  if (keyCode == kRightTrigger) return IsPulled("3th Axis");
  return Button(keyCode, query);
}

bool ConsoleInputController::Button(int keyCode, KeyQuery query) const {
  // The table below has eight entries, for codes 350 to 357; any other code would index outside
  // it.
  if (keyCode < kConfirm || keyCode > kSelect) return CommonKey(keyCode, query);
  // Unswapped, kConfirm (350) picks entry 0, which is button 1, and kCancel picks entry 1, button
  // 0. Swapped, the two change places.
  const int confirm = IsSwapped() ? 0 : 1;
  const std::array buttons{confirm, 1 - confirm, 2, 3, 4, 5, 7, 7};
  return CommonKey(key::PadButton(buttons[keyCode - kConfirm]), query);
}

float ConsoleInputController::GetAxisHandle(std::string_view axisName) const {
  if (InputManager::Lock()) return 0;
  const float value = axisName == "LT"   ? Shared<Input>().Axis("9th Axis")
                      : axisName == "RT" ? Shared<Input>().Axis(RightTriggerAxis())
                                         : NumberedAxis(axisName);
  return std::abs(value) < Throshould ? 0 : value;
}

void ConsoleInputController::StartVibrationByDeviceName(std::string_view, float, float, float) {
  FailRumble();
}

void ConsoleInputController::StartVibrationByDeviceName(std::string_view, int, std::function<void()>) {
  FailRumble();
}

void ConsoleInputController::StopVibrationByDeviceName(std::string_view) { FailRumble(); }

bool PS4InputController::Edge(int keyCode, KeyQuery query) const {
  switch (keyCode) {
    // The two codes trade places: kButton1 ends at pad button 3 and kButton2 at pad button 2.
    case kButton1:
      return Button(kButton2, query);
    case kButton2:
      return Button(kButton1, query);
    case kPs4LeftTrigger:
      return IsPulled("9th Axis");
    case kPs4RightTrigger:
      return IsPulled("3th Axis");
    default:
      return Button(keyCode, query);
  }
}

}  // namespace framework
