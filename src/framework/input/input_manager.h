#pragma once

#include <memory>

#include "framework/input/base_input_controller.h"

namespace framework {

/// Where the game asks for keys, pad buttons and axes. The current controller map answers.
/// Codes are those of engine/input/keys.h, or a `virtual_key`.
class InputManager {
 public:
  /// Installs the desktop map. The first query does so, if no map is installed.
  static void Init();
  static BaseInputController& Controller();
  /// Installs another map, without running its Init.
  static void SetController(std::unique_ptr<BaseInputController> controller);
  /// While locked, the console maps report nothing.
  static bool Lock();
  static void SetLock(bool locked);

  static void OnUpdate() { Controller().OnUpdate(); }
  static void OnLateUpdate() { Controller().OnLateUpdate(); }

  static bool GetKeyDown(int keyCode) { return Controller().GetKeyDown(keyCode); }
  static bool GetKeyUp(int keyCode) { return Controller().GetKeyUp(keyCode); }
  static bool GetKey(int keyCode) { return Controller().GetKey(keyCode); }
  static bool anyKey();
  static bool anyKeyDown();
  /// Whether a pad's button went down, or "Horizontal" or "Vertical" is off centre at all.
  static bool anyBttonDown();

  static bool IsConfirmDown() { return Controller().IsConfirmDown(); }
  static bool IsCancelDown() { return Controller().IsCancelDown(); }
  static bool IsBtn1Down() { return Controller().IsBtn1Down(); }
  static bool IsBtn2Down() { return Controller().IsBtn2Down(); }
  static bool IsLBDown() { return Controller().IsLBDown(); }
  static bool IsRBDown() { return Controller().IsRBDown(); }
  static bool IsMenuDown() { return Controller().IsMenuDown(); }
  static bool IsSelectDown() { return Controller().IsSelectDown(); }
  static bool IsLTDown() { return Controller().IsLTDown(); }
  static bool IsRTDown() { return Controller().IsRTDown(); }
  static bool IsDownKeyDown() { return Controller().IsDownKeyDown(); }
  static bool IsRightKeyDown() { return Controller().IsRightKeyDown(); }
  static bool IsLeftKeyDown() { return Controller().IsLeftKeyDown(); }
  static bool IsUpKeyDown() { return Controller().IsUpKeyDown(); }
  static bool IsUpTriggerDown() { return Controller().IsUpTriggerDown(); }
  static bool IsDownTriggerDown() { return Controller().IsDownTriggerDown(); }

  /// 0 within the dead zone of 0.2.
  static float GetAxis(std::string_view axisName) { return Controller().GetAxis(axisName); }
  static float Horizontal1() { return Controller().Horizontal1(); }
  static float Horizontal2() { return Controller().Horizontal2(); }
  static float Vertical1() { return Controller().Vertical1(); }
  static float Vertical2() { return Controller().Vertical2(); }

  /// Screen pixels from the bottom left corner. A finger counts as the mouse and its button 0.
  static engine::Vec3 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);

  static void StartVibrationByDeviceName(std::string_view deviceName, float low, float high, float time) {
    Controller().StartVibrationByDeviceName(deviceName, low, high, time);
  }
  static void StartVibrationByDeviceName(std::string_view deviceName, int id,
                                         std::function<void()> stopCallBack) {
    Controller().StartVibrationByDeviceName(deviceName, id, std::move(stopCallBack));
  }
  static void StopVibrationByDeviceName(std::string_view deviceName) {
    Controller().StopVibrationByDeviceName(deviceName);
  }
  /// Plays a rumble pattern for the desktop map. The patterns are the game's, so the game sets this.
  static std::function<void(int id, std::function<void()> stopCallBack)>& RumblePlayer();
};

}  // namespace framework
