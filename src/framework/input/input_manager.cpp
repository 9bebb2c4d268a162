/*
 * Keeps the current map, the lock and the rumble player in one shared InputLayer. Queries that
 * depend on a map go through Controller, which installs the desktop map if there is none. Those
 * for any key, any pad button and the mouse go straight to the engine's Input, and so heed neither
 * the map nor the lock.
 */
#include "framework/input/input_manager.h"

#include "engine/core/log.h"
#include "framework/input/pc_input_controller.h"

namespace framework {

using namespace engine;

namespace {

struct InputLayer {
  std::unique_ptr<BaseInputController> baseInputController;
  bool locked = false;
  std::function<void(int, std::function<void()>)> rumble_player;
};

}  // namespace

void InputManager::Init() {
  // The map has to be installed before Controller is called: with none there, Controller calls
  // Init, and the two would recurse without end.
  SetController(std::make_unique<PcInputController>());
  Controller().Init();
}

BaseInputController& InputManager::Controller() {
  const InputLayer& layer = Shared<InputLayer>();
  if (!layer.baseInputController) Init();
  return *layer.baseInputController;
}

void InputManager::SetController(std::unique_ptr<BaseInputController> controller) {
  // Destroys the previous map, so a reference from Controller must not be kept across this call.
  // After a null pointer, the next query installs the desktop map.
  Shared<InputLayer>().baseInputController = std::move(controller);
}

bool InputManager::Lock() { return Shared<InputLayer>().locked; }

void InputManager::SetLock(bool locked) { Shared<InputLayer>().locked = locked; }

std::function<void(int, std::function<void()>)>& InputManager::RumblePlayer() {
  return Shared<InputLayer>().rumble_player;
}

bool InputManager::anyKey() { return Shared<Input>().IsAnyHeld(); }

bool InputManager::anyKeyDown() { return Shared<Input>().AnyWentDown(); }

bool InputManager::anyBttonDown() {
  const Input& input = Shared<Input>();
  for (const Pad& pad : input.Pads()) {
    for (int button = 0; button < key::kPadButtons; ++button) {
      if (!input.WentDown(key::Named(fmt::format("joystick {} button {}", pad.number, button)).value()))
        continue;
      log::Info("buttonInfo === {}", button);
      return true;
    }
  }
  return input.Axis("Horizontal") != 0 || input.Axis("Vertical") != 0;
}

Vec3 InputManager::mousePosition() { return {Shared<Input>().MousePosition(), 0}; }

bool InputManager::GetMouseButtonDown(int button) { return Shared<Input>().WentDown(key::Mouse(button)); }

bool InputManager::GetMouseButton(int button) { return Shared<Input>().IsHeld(key::Mouse(button)); }

bool InputManager::GetMouseButtonUp(int button) { return Shared<Input>().WentUp(key::Mouse(button)); }

}  // namespace framework
