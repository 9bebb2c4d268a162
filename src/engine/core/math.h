#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size = glm::ivec2;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
/// Design pixels to the world unit.
inline constexpr float kPixelsPerUnit = 100;

/// The distance between two points, whatever their depth.
inline float Distance(Vec2 a, Vec2 b) { return glm::length(b - a); }

/// The unit vector from one point to another; zero when they all but coincide.
Vec2 Direction(Vec2 from, Vec2 to);

/// The unit vector at an angle, in degrees anticlockwise from the x axis.
Vec2 Heading(float degrees);

/// The angle of a vector, in degrees from -180 to 180.
float AngleOf(Vec2 direction);

/// The same angle within [0, 360).
float WrapAngle(float degrees);

/// Maps an object's own space into another: affine in the plane, scaled and shifted in depth.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  float z_scale = 1;
  Vec3 origin{0};

  /// Scales, then turns, then moves.
  static Transform Of(Vec3 position, float degrees, Vec3 scale);

  Vec2 ApplyToVector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  Vec2 Apply(Vec2 point) const { return Vec2(origin) + ApplyToVector(point); }
  Vec3 Apply(Vec3 point) const { return {Apply(Vec2(point)), origin.z + z_scale * point.z}; }
  bool Mirrors() const { return x_axis.x * y_axis.y < x_axis.y * y_axis.x; }

  /// The way back. A space that is scaled to nothing maps everything to its origin.
  Transform Inverse() const;

  /// First `inner`, then this one.
  Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.x_axis), ApplyToVector(inner.y_axis), z_scale * inner.z_scale,
            Apply(inner.origin)};
  }
  bool operator==(const Transform&) const = default;
};

}  // namespace engine
