#pragma once

#include <functional>
#include <string_view>

#include "engine/input/input.h"

namespace framework {

/// The virtual pad codes. They take the place of the engine's codes for pad 1, and each map gives them
/// its own meaning.
namespace virtual_key {
inline constexpr int kConfirm = 350;
inline constexpr int kCancel = 351;
inline constexpr int kButton1 = 352;
inline constexpr int kButton2 = 353;
inline constexpr int kLeftBumper = 354;
inline constexpr int kRightBumper = 355;
inline constexpr int kMenu = 356;
inline constexpr int kSelect = 357;
inline constexpr int kLeftTrigger = 360;
inline constexpr int kRightTrigger = 361;
inline constexpr int kDown = 362;
inline constexpr int kRight = 363;
inline constexpr int kLeft = 364;
inline constexpr int kUp = 365;
}  // namespace virtual_key

using DeviceChange = engine::Signal<const engine::Pad&, engine::DeviceChangeKind>;

/// A controller map: turns virtual pad codes and virtual axis names into the engine's keys and axes.
class BaseInputController : public engine::Referent {
 public:
  /// Below this, the console maps read an axis as 0.
  static constexpr float Throshould = 0.03f;
  static DeviceChange& deviceChangeAddHandle();
  static DeviceChange& deviceChangeRemoveHandle();

  virtual ~BaseInputController() = default;

  /// Starts reporting device changes. Only the first call counts.
  void Init();
  void OnDeviceChange(const engine::Pad& device, engine::DeviceChangeKind change);
  void OnUpdate() { OnUpdateHandle(); }
  void OnLateUpdate() { OnLateUpdateHandle(); }

  virtual bool GetKeyDown(int keyCode) const = 0;
  virtual bool GetKeyUp(int keyCode) const = 0;
  virtual bool GetKey(int keyCode) const = 0;
  virtual void StartVibrationByDeviceName(std::string_view deviceName, float low, float high, float time) = 0;
  virtual void StartVibrationByDeviceName(std::string_view deviceName, int id,
                                          std::function<void()> stopCallBack) = 0;
  virtual void StopVibrationByDeviceName(std::string_view deviceName) = 0;

  bool IsConfirmDown() const { return GetKeyDown(virtual_key::kConfirm); }
  bool IsCancelDown() const { return GetKeyDown(virtual_key::kCancel); }
  bool IsBtn1Down() const { return GetKeyDown(virtual_key::kButton1); }
  bool IsBtn2Down() const { return GetKeyDown(virtual_key::kButton2); }
  bool IsLBDown() const { return GetKeyDown(virtual_key::kLeftBumper); }
  bool IsRBDown() const { return GetKeyDown(virtual_key::kRightBumper); }
  bool IsMenuDown() const { return GetKeyDown(virtual_key::kMenu); }
  bool IsSelectDown() const { return GetKeyDown(virtual_key::kSelect); }
  bool IsLTDown() const { return GetKeyDown(virtual_key::kLeftTrigger); }
  bool IsRTDown() const { return GetKeyDown(virtual_key::kRightTrigger); }
  bool IsDownKeyDown() const { return GetKeyDown(virtual_key::kDown); }
  bool IsRightKeyDown() const { return GetKeyDown(virtual_key::kRight); }
  bool IsLeftKeyDown() const { return GetKeyDown(virtual_key::kLeft); }
  bool IsUpKeyDown() const { return GetKeyDown(virtual_key::kUp); }
  /// Either bumper.
  bool IsUpTriggerDown() const { return IsLBDown() || IsRBDown(); }
  /// Either trigger.
  bool IsDownTriggerDown() const { return IsLTDown() || IsRTDown(); }

  /// A virtual axis; 0 within the dead zone, and unchanged beyond it.
  float GetAxis(std::string_view axisName) const;
  float Horizontal1() const { return GetAxis("Horizontal1"); }
  float Horizontal2() const { return GetAxis("Horizontal2"); }
  float Vertical1() const { return GetAxis("Vertical1"); }
  float Vertical2() const { return GetAxis("Vertical2"); }

  bool isInit = false;

 protected:
  /// Input::WentDown, WentUp or IsHeld.
  using KeyQuery = bool (engine::Input::*)(int) const;

  virtual void InitHandle() = 0;
  /// A virtual axis before the dead zone.
  virtual float GetAxisHandle(std::string_view axisName) const = 0;
  virtual void OnUpdateHandle() {}
  virtual void OnLateUpdateHandle() {}

  /// The numbered axes, which all maps share; 0 for any other name.
  static float NumberedAxis(std::string_view axisName);
  /// What all maps answer for a code that they do not treat specially. The four directions are levels,
  /// whatever the query; other codes are the engine's.
  bool CommonKey(int keyCode, KeyQuery query) const;
};

}  // namespace framework
