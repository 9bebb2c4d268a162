#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The corners of a closed outline, in either direction.
using Polygon = std::vector<Vec2>;

/// Twice the area of a triangle; negative when its corners run clockwise.
inline float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// The enclosed area; negative when the corners run clockwise.
float SignedArea(const Polygon& polygon);

bool Encloses(const Polygon& polygon, Vec2 point);

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point);

/// Whether two segments cross or touch.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

/// Whether an outline has three corners or more, encloses something and never crosses itself.
bool IsSimple(const Polygon& polygon);

/// Cuts a simple outline into convex pieces of at most `most_corners` corners.
std::vector<Polygon> ConvexPieces(Polygon polygon, size_t most_corners);

Polygon Transformed(Polygon polygon, const Transform& transform);

}  // namespace engine
