#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/graphics/box.h"
#include "engine/ui/pointer_listener.h"

// Between the screen and the objects on it. Screen points are pixels from the bottom left.

namespace engine {

/// Keeps the pointer from whatever lies behind its object.
struct Blocker : Component, PointerListener {};

/// The object that a press at a screen point would go to: the frontmost listener of the interface, or else
/// the object of the nearest collider, whether or not that listens. Null when there is nothing.
Object* PickAt(Vec2 screen);

/// The same, among the interface alone.
Object* PickInterfaceAt(Vec2 screen);

/// A screen point in an object's own space, and the way back. Both work in the world and on any canvas.
Vec2 ScreenToLocal(const Object& object, Vec2 screen);
Vec2 LocalToScreen(const Object& object, Vec2 local = Vec2(0));

/// An object's Rect, or else the bounds of its picture or text, in its own space.
std::optional<Box> BoxOf(const Object& object);

/// A point on the screen where a press would reach the object, as near its middle as can be. Nothing when it
/// is hidden, covered or off the screen.
std::optional<Vec2> PressPointOf(Object& object);

}  // namespace engine
