#pragma once

#include "framework/base/framework.h"

namespace framework {

/// A component whose creation and first frame each come in two steps, so that a base class can get ready
/// before the class derived from it does its work. Activation, deactivation and destruction are the
/// engine's own hooks.
class BaseObject : public Component {
 public:
  /// True from between OnReadyStart and OnStart.
  bool isStarted = false;

  void OnCreate() final {
    OnReadyAwake();
    OnAwake();
  }

  void OnFirstFrame() final {
    OnReadyStart();
    isStarted = true;
    OnStart();
  }

  /// For a tool that draws editing aids over the scene: on every object, and on the selected one.
  virtual void OnGizmosHandle() {}
  virtual void OnGizmosSelectedHandle() {}

 protected:
  virtual void OnReadyAwake() {}
  virtual void OnAwake() {}
  virtual void OnReadyStart() {}
  virtual void OnStart() {}
};

/// A service of a scene, which sets itself up on its first frame.
class VaroModule : public BaseObject {
 public:
  /// Sets it up without waiting for that frame.
  void Init() { OnInitHandle(); }

 protected:
  void OnStart() override { OnInitHandle(); }
  virtual void OnInitHandle() {}
};

}  // namespace framework
