#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// What a track can animate.
enum class Property { kX, kY, kZ, kAngle, kScale, kScaleX, kScaleY, kAlpha, kColor, kSprite, kShown };

/// What animation files call the properties, in their order.
inline constexpr std::array<std::string_view, 11> kPropertyNames{
    "x", "y", "z", "angle", "scale", "scale_x", "scale_y", "alpha", "color", "sprite", "shown"};

constexpr std::optional<Property> PropertyNamed(std::string_view name) {
  for (size_t i = 0; i < kPropertyNames.size(); ++i) {
    if (kPropertyNames[i] == name) return static_cast<Property>(i);
  }
  return std::nullopt;
}

/// Whether there is nothing between two of its values.
constexpr bool Steps(Property property) { return property >= Property::kSprite; }

constexpr bool IsNumber(Property property) { return property < Property::kColor; }

/// The number that changes nothing: 0 for what is added, 1 for a factor.
constexpr float Neutral(Property property) { return property < Property::kScale ? 0 : 1; }

}  // namespace engine
