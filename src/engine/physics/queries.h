#pragma once

#include <vector>

#include "engine/physics/collider.h"

// Queries see every active collider, triggers included, as it stands at this moment.

namespace engine {

/// The colliders that cover a point, nearest by z first; at equal depth, the one that was shown last.
std::vector<Collider*> CollidersAt(Vec2 point);

/// The first collider on the way from one point to another, or null. A line that starts inside one meets
/// it at once, so a line of no length is a point test.
Collider* LineCast(Vec2 from, Vec2 to);

}  // namespace engine
