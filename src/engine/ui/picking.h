#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/box.h"
#include "engine/ui/pointer_listener.h"

// Between the screen and the objects on it. Screen points are pixels from the bottom left.

namespace engine {

/// Keeps the pointer from whatever lies behind its object.
struct Blocker : Component, PointerListener {};

/// Says that an object is meant to be pressed beyond its pictures, or where none of its own is drawn: a
/// floor, a spot over what the backdrop paints, a key made wider for a finger than it looks.
struct Hotspot : Component {};

/// Whether something at the object takes presses: a listener other than a Blocker.
bool TakesPresses(const Object& object);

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

/// Where the object's pictures are drawn, in its own space: its own and those of all below it, but for those
/// below that take presses of their own. `kShown` keeps to what is shown now; `kAtAnyTime` counts hidden
/// parts too, such as the look of a button while it is pressed.
enum class Drawn { kShown, kAtAnyTime };
std::vector<Box> PictureBoxesOf(const Object& object, Drawn drawn = Drawn::kShown);

/// A point on the screen where a press reaches the object: in the middle of where it is drawn, as a person
/// would aim, or where nothing of it is drawn, anywhere in its box or collider. Nothing when it is hidden,
/// covered or off the screen, or when its pictures lie apart from where it takes presses.
std::optional<Vec2> PressPointOf(Object& object);

}  // namespace engine
