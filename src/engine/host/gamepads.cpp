/*
 * Turns SDL's controller events into pad events for Input, and sends the rumble that Input asks
 * for back to the devices. A device takes the first free slot when it is plugged in and keeps that
 * number until it is unplugged; then the number is free again. Events of devices without a slot
 * are dropped. Each slot also remembers whether its motors were running, so that DriveMotors can
 * stop them.
 */
#include "engine/host/gamepads.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

/// In the order of the engine's button numbers.
constexpr std::array kButtons{SDL_CONTROLLER_BUTTON_A,
                              SDL_CONTROLLER_BUTTON_B,
                              SDL_CONTROLLER_BUTTON_X,
                              SDL_CONTROLLER_BUTTON_Y,
                              SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                              SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                              SDL_CONTROLLER_BUTTON_BACK,
                              SDL_CONTROLLER_BUTTON_START,
                              SDL_CONTROLLER_BUTTON_LEFTSTICK,
                              SDL_CONTROLLER_BUTTON_RIGHTSTICK};

/// A stick that is let go rarely comes to rest at dead centre.
constexpr float kStickSlack = 0.1f;

/// The motors are told anew in every frame, and stop by themselves if the game hangs.
constexpr Uint32 kRumbleMilliseconds = 250;

/// SDL numbers its six axes as the engine does, but its sticks point down.
event::PadMove MoveOf(const SDL_ControllerAxisEvent& motion, int pad) {
  const auto axis = static_cast<PadAxis>(motion.axis);
  float value = static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX;
  if (axis == PadAxis::kLeftY || axis == PadAxis::kRightY) value = -value;
  // The sticks' axes come before the triggers', so a light pull on a trigger still counts. A raw
  // 3000 / 32767 = 0.09 becomes 0, while 4000 gives 0.12 and passes unscaled.
  if (axis < PadAxis::kLeftTrigger && std::abs(value) < kStickSlack) value = 0;
  return {axis, value, pad};
}

}  // namespace

Gamepads::Gamepads() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

// The devices are closed while the subsystem that owns them is still up.
Gamepads::~Gamepads() {
  for (const Slot& slot : slots_) {
    if (slot.device) SDL_GameControllerClose(slot.device);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Since a free slot holds a null device, NumberOf(nullptr) finds the first free one.
int Gamepads::NumberOf(const SDL_GameController* device) const {
  const auto found = std::ranges::find(slots_, device, &Slot::device);
  return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin()) + 1;
}

void Gamepads::Hear(const SDL_Event& event) {
  const auto known = [this](SDL_JoystickID id) {
    const SDL_GameController* device = SDL_GameControllerFromInstanceID(id);
    // SDL gives null for a device that is not open. Without this test, NumberOf would take the
    // null for a free slot and return that slot's number.
    return device ? NumberOf(device) : 0;
  };
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here alone `which` is a device index and not an instance id, so it is translated first. A
      // device that already has a slot is not opened again.
      if (!known(SDL_JoystickGetDeviceInstanceID(event.cdevice.which))) PlugIn(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const int pad = known(event.cdevice.which)) Unplug(pad);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const int pad = known(event.cbutton.which))
        ReportButton(pad, event.cbutton.button, event.cbutton.state);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const int pad = known(event.caxis.which)) Shared<Input>().Inject(MoveOf(event.caxis, pad));
      break;
  }
}

void Gamepads::PlugIn(int device_index) {
  const int pad = NumberOf(nullptr);
  // With all slots taken, `pad` is 0 and the device stays closed.
  SDL_GameController* const device = pad ? SDL_GameControllerOpen(device_index) : nullptr;
  if (!device) return;
  slots_[pad - 1] = {device};
  const char* const name = SDL_GameControllerName(device);
  Shared<Input>().Inject(event::PadAdded{pad, name ? name : "Gamepad"});
}

void Gamepads::Unplug(int pad) {
  SDL_GameControllerClose(slots_[pad - 1].device);
  slots_[pad - 1] = {};
  Shared<Input>().Inject(event::PadRemoved{pad});
}

void Gamepads::ReportButton(int pad, int button, bool down) {
  Input& input = Shared<Input>();
  // The place in kButtons is the engine's number: the left shoulder is 4. The cross is not in the
  // table and goes on to the switch, which reports it as two axes.
  if (const auto found = std::ranges::find(kButtons, button); found != kButtons.end()) {
    input.Inject(event::PadButton{static_cast<int>(found - kButtons.begin()), down, pad});
  }
  // Letting go sends 0, which brings the axis back to rest.
  const float pushed = down ? 1 : 0;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return input.Inject(event::PadMove{PadAxis::kCrossY, pushed, pad});
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return input.Inject(event::PadMove{PadAxis::kCrossY, -pushed, pad});
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return input.Inject(event::PadMove{PadAxis::kCrossX, pushed, pad});
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return input.Inject(event::PadMove{PadAxis::kCrossX, -pushed, pad});
  }
}

void Gamepads::DriveMotors() {
  for (const Pad& pad : Shared<Input>().Pads()) {
    Slot& slot = slots_[pad.number - 1];
    const bool rumbling = pad.Rumble() != Vec2(0);
    // Calls once more after the rumble ends, with speeds of 0, so the motors stop at once and do
    // not run out their time.
    if (slot.device && (rumbling || slot.rumbling)) {
      // Strengths must lie from 0 to 1 to fit SDL's 16 bits: 0.5 becomes 32767.
      const Vec2 speeds = pad.Rumble() * static_cast<float>(SDL_MAX_UINT16);
      SDL_GameControllerRumble(slot.device, static_cast<Uint16>(speeds.x), static_cast<Uint16>(speeds.y),
                               kRumbleMilliseconds);
    }
    slot.rumbling = rumbling;
  }
}

}  // namespace engine
