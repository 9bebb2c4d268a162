/*
 * Maps virtual codes and axis names to the engine's input on the desktop, with one private method,
 * Ask, behind all three key queries. InputManager's lock is not consulted here.
 */
#pragma once

#include "framework/input/base_input_controller.h"

namespace framework {

/// The desktop map.
class PcInputController : public BaseInputController {
 public:
  bool GetKeyDown(int keyCode) const override { return Ask(keyCode, &engine::Input::WentDown); }
  bool GetKeyUp(int keyCode) const override { return Ask(keyCode, &engine::Input::WentUp); }
  bool GetKey(int keyCode) const override { return Ask(keyCode, &engine::Input::IsHeld); }
  // Motor speeds given directly are ignored; rumble goes through the overload that takes an id.
  void StartVibrationByDeviceName(std::string_view, float, float, float) override {}
  void StartVibrationByDeviceName(std::string_view, int id, std::function<void()> stopCallBack) override;
  void StopVibrationByDeviceName(std::string_view) override {}

 private:
  void InitHandle() override {}
  float GetAxisHandle(std::string_view axisName) const override;
  bool Ask(int keyCode, KeyQuery query) const;
};

}  // namespace framework
