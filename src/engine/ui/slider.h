#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/graphics/box.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// A value that is set by pressing and dragging along its object's width.
struct Slider : Component, DragListener {
  float value = 0;
  float min = 0;
  float max = 1;
  /// A child that is moved along the track.
  Link knob;
  /// An object whose x scale goes from 0 to 1.
  Link fill;
  FIELDS(value, min, max, knob, fill)

  Signal<float> changed;

  /// Keeps the value within its range, and raises `changed` if that is news.
  void Set(float wanted);

  void OnFirstFrame() override { Set(value); }
  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override;

 private:
  Box Track() const;
};

}  // namespace engine
