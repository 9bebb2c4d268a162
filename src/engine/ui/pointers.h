#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

struct Pointer;

/// Turns what the mouse and the fingers do into listeners' callbacks, in the pointer phase of each frame.
/// It runs in every application; nobody needs to ask for it.
class PointerDispatcher {
 public:
  PointerDispatcher();

 private:
  /// What one pointer is in the middle of.
  struct Gesture {
    Link hovered;
    Link pressed;
    /// Who gets the drag, should the press become one.
    Link dragged;
    bool dragging = false;
    /// Where it was pressed; while it drags, where it was last reported.
    Vec2 from{0};
  };

  void Dispatch(const Pointer& pointer);
  static void Hover(Gesture& gesture, const Link& under, const PointerEvent& event);
  static void Press(Gesture& gesture, const Link& under, const PointerEvent& event);
  static void Drag(Gesture& gesture, PointerEvent event);
  static void Release(Gesture& gesture, const Link& under, const PointerEvent& event);

  std::map<int, Gesture> gestures_;
};

}  // namespace engine
