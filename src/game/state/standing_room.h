#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/box.h"

// Where a character may stand among the others. A figure is whatever sorts itself by its feet and moves: the
// boy, the dog, the keepers, the animals, a prop that is played; it stands on its origin.

namespace state {

using namespace engine;

/// Every figure that is shown, but `besides`.
std::vector<Object*> Figures(const Object* besides = nullptr);

/// The box in the world that the figure itself covers as it is drawn: for the boy and the dog their own
/// pieces, and not what they carry or say.
std::optional<Box> FigureBox(Object& figure);

/// Where along the floor, near `goal`, the character may stand clear of every figure but `ignoring` whose
/// feet are about as far back as `goal`: `goal` itself if none is in the way, else just beside the one in the
/// way, on the side that the character comes from (from the left, `from_left`).
Vec2 ClearOfFigures(Object& character, Vec2 goal, bool from_left, const Object* ignoring = nullptr);

/// Where `other` must step to, on its own side, to leave room for `character` at `goal`; nothing if it
/// already stands clear of him there.
std::optional<Vec2> RoomFor(Object& character, Vec2 goal, Object& other);

}  // namespace state
