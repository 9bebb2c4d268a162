#pragma once

#include "engine/core/object.h"

namespace interface {

/// Whether the object is part of a close-up, open or not.
bool InCloseUp(const engine::Object& object);

}  // namespace interface
