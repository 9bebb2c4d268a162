#pragma once

#include "engine/core/math.h"

namespace engine {

/// The mouse or a finger, at the moment of a callback. Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  /// The same point in the world, as the current camera sees it.
  Vec2 world{0};
  /// The way it has moved since the last callback of a drag.
  Vec2 delta{0};
};

/// A mix-in for components that the pointer can reach: under a canvas through their object's Rect, picture
/// or label; anywhere else through a collider on their object.
struct PointerListener {
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Goes to the object that took the press, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the pointer is still over the object.
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

/// A listener that also gets the drags and wheel turns that start on it, or on a plain listener below it.
struct DragListener : PointerListener {
  /// Once the pointer has moved a little; the event tells where it was pressed.
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  /// Away from the player is positive.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragListener() = default;
};

}  // namespace engine
