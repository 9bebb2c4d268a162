/*
 * Answers for the desktop: virtual pad codes become engine buttons or a reading of the trigger
 * axis, and the rest goes to the shared answers of the base class.
 */
#include "framework/input/pc_input_controller.h"

#include "framework/input/input_manager.h"

namespace framework {

using namespace engine;
using namespace virtual_key;

bool PcInputController::Ask(int keyCode, KeyQuery query) const {
  if (keyCode >= kConfirm && keyCode <= kSelect) return CommonKey(key::PadButton(keyCode - kConfirm), query);
  // Both triggers share one axis, so they cannot read as pulled together: -0.5 is the right one.
  // The query plays no part.
  if (keyCode == kLeftTrigger) return GetAxis("3th Axis") > 0;
  if (keyCode == kRightTrigger) return GetAxis("3th Axis") < 0;
  return CommonKey(keyCode, query);
}

float PcInputController::GetAxisHandle(std::string_view axisName) const {
  // "3th Axis" has to be let through, or NumberedAxis would give 0 and Ask would see no trigger.
  const bool is_plain = axisName == "Horizontal" || axisName == "Vertical" || axisName == "3th Axis";
  return is_plain ? Shared<Input>().Axis(axisName) : NumberedAxis(axisName);
}

void PcInputController::StartVibrationByDeviceName(std::string_view, int id,
                                                   std::function<void()> stopCallBack) {
  if (const auto& play = InputManager::RumblePlayer()) {
    play(id, std::move(stopCallBack));
  } else if (stopCallBack) {
    // With no player set, the caller is told at once that the rumble is over.
    stopCallBack();
  }
}

}  // namespace framework
