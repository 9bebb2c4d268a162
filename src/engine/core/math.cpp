/*
 * Works out directions and angles in the plane, and builds and inverts transforms.
 */
#include "engine/core/math.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {

Vec2 Direction(Vec2 from, Vec2 to) {
  const float distance = Distance(from, to);
  return distance < 1e-5f ? Vec2(0) : (to - from) / distance;
}

Vec2 Heading(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float WrapAngle(float degrees) {
  float wrapped = std::fmod(degrees, 360.f);
  if (wrapped < 0) wrapped += 360;
  // Adding 360 to a tiny negative angle such as -1e-6 rounds to exactly 360, which is outside the
  // range.
  return wrapped < 360 ? wrapped : 0;
}

Transform Transform::Of(Vec3 position, float degrees, Vec3 scale) {
  const Vec2 right = Heading(degrees);
  // The y axis is the x axis turned a quarter anticlockwise.
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, scale.z, position};
}

Transform Transform::Inverse() const {
  const auto reciprocal = [](float value) { return value == 0 ? 0 : 1 / value; };
  const float factor = reciprocal(x_axis.x * y_axis.y - x_axis.y * y_axis.x);
  Transform inverse{Vec2(y_axis.y, -x_axis.y) * factor, Vec2(-y_axis.x, x_axis.x) * factor,
                    reciprocal(z_scale)};
  // The inverse's origin is still zero here, so Apply only scales and turns: doubling about (10,
  // 0) gives -5 for x.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace engine
