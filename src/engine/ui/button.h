#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Acts on a click. The picture on its object darkens under the pointer and greys when it cannot be used.
struct Button : Component, PointerListener {
  bool interactable = true;
  /// An action to call: on `target`, or else on the nearest object at or above this one that has it.
  std::string call;
  Link target;
  FIELDS(interactable, call, target)

  Signal<> clicked;

  /// Does what a click does: nothing while it is not interactable.
  void Click();

  void OnFrame() override;
  void OnDeactivate() override;
  void Check() const override;
  void OnPointerDown(const PointerEvent&) override { held_ = true; }
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnClick(const PointerEvent&) override { Click(); }

 private:
  Object& Receiver() const;
  void Shade(float brightness);

  bool held_ = false;
  bool hovered_ = false;
  /// What the picture's colour is multiplied by at present.
  float brightness_ = 1;
};

}  // namespace engine
