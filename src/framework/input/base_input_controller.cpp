/*
 * Holds what the controller maps share: a one-time hookup to device changes, the dead zone, and
 * the default answers for axes and codes. GetAxis asks the map's own GetAxisHandle and filters the
 * result, and a map may call back to NumberedAxis or CommonKey for what it does not treat itself.
 * The added and removed signals live outside any one map.
 */
#include "framework/input/base_input_controller.h"

#include <cmath>
#include <utility>

namespace framework {

using namespace engine;

namespace {

constexpr float kDeadZone = 0.2f;

struct DeviceHandlers {
  DeviceChange added;
  DeviceChange removed;
};

// Keeps the sign: 0.5 and -0.7 give -0.7. On a tie the second wins.
float Further(float first, float second) { return std::abs(first) > std::abs(second) ? first : second; }

}  // namespace

DeviceChange& BaseInputController::deviceChangeAddHandle() { return Shared<DeviceHandlers>().added; }

DeviceChange& BaseInputController::deviceChangeRemoveHandle() { return Shared<DeviceHandlers>().removed; }

void BaseInputController::Init() {
  // The flag is set before the work, so a call made from within InitHandle returns at once.
  if (std::exchange(isInit, true)) return;
  Shared<Input>().device_changed.Add(*this, std::bind_front(&BaseInputController::OnDeviceChange, this));
  InitHandle();
}

void BaseInputController::OnDeviceChange(const Pad& device, DeviceChangeKind change) {
  if (change == DeviceChangeKind::kAdded) deviceChangeAddHandle()(device, change);
  if (change == DeviceChangeKind::kRemoved) deviceChangeRemoveHandle()(device, change);
}

float BaseInputController::GetAxis(std::string_view axisName) const {
  const float value = GetAxisHandle(axisName);
  return std::abs(value) <= kDeadZone ? 0 : value;
}

float BaseInputController::NumberedAxis(std::string_view axisName) {
  const Input& input = Shared<Input>();
  if (axisName == "Horizontal1") return Further(input.Axis("Horizontal"), input.Axis("4th Axis"));
  if (axisName == "Vertical1") return Further(input.Axis("Vertical"), input.Axis("5th Axis"));
  if (axisName == "Horizontal2") return input.Axis("6th Axis");
  if (axisName == "Vertical2") return input.Axis("7th Axis");
  return 0;
}

bool BaseInputController::CommonKey(int keyCode, KeyQuery query) const {
  switch (keyCode) {
    // The directions are read through GetAxis, so a push has to exceed 0.2, and a map that zeroes
    // its axes silences them too.
    case virtual_key::kDown:
      return Vertical2() < 0;
    case virtual_key::kRight:
      return Horizontal2() > 0;
    case virtual_key::kLeft:
      return Horizontal2() < 0;
    case virtual_key::kUp:
      return Vertical2() > 0;
    default:
      return (Shared<Input>().*query)(keyCode);
  }
}

}  // namespace framework
