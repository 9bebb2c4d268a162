#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/box.h"

namespace interface {

/// Whether the object is part of a close-up, open or not.
bool InCloseUp(const engine::Object& object);

/// What the open close-ups show that words said over them must leave in sight, in the world: their writing,
/// their controls and their pictures, each cluster of neighbours as one box. The backdrops that fill the
/// view, and the veil over the scene, are not among them.
std::vector<engine::Box> OpenCloseUpContent();

}  // namespace interface
