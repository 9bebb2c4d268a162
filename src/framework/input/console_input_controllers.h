#pragma once

#include "framework/input/base_input_controller.h"

namespace framework {

/// `Shared<InputControlConfig>()`
struct InputControlConfig {
  /// Swaps confirm and cancel on XBXInputController and GameCoreInputController.
  bool isAsia = false;
};

/// What the console maps share. They honour InputManager's lock, do not answer the plain axes
/// "Horizontal" and "Vertical", and cannot rumble: a console build has to supply that.
class ConsoleInputController : public BaseInputController {
 public:
  bool GetKeyDown(int keyCode) const final;
  bool GetKeyUp(int keyCode) const final;
  bool GetKey(int keyCode) const final;
  void StartVibrationByDeviceName(std::string_view, float, float, float) override;
  void StartVibrationByDeviceName(std::string_view, int, std::function<void()>) override;
  void StopVibrationByDeviceName(std::string_view) override;

 protected:
  /// Whether button 0 confirms and button 1 cancels, and not the other way round.
  virtual bool IsSwapped() const;
  virtual std::string_view RightTriggerAxis() const { return "3th Axis"; }
  /// Answers the went-down and the went-up query.
  virtual bool Edge(int keyCode, KeyQuery query) const;
  /// Answers for every code but the triggers'.
  bool Button(int keyCode, KeyQuery query) const;

 private:
  void InitHandle() final {}
  float GetAxisHandle(std::string_view axisName) const final;
};

class XBXInputController : public ConsoleInputController {};

class GameCoreInputController : public ConsoleInputController {
  std::string_view RightTriggerAxis() const override { return "10th Axis"; }
};

class PS4InputController : public ConsoleInputController {
 public:
  /// Swaps confirm and cancel.
  bool PS4Opposite = false;

 private:
  bool IsSwapped() const override { return PS4Opposite; }
  bool Edge(int keyCode, KeyQuery query) const override;
};

}  // namespace framework
