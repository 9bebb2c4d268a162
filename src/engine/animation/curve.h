#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How a value gets from one key to the next.
enum class Easing { kSmooth, kLinear, kIn, kOut, kBack, kBounce, kStep };

std::optional<Easing> EasingNamed(std::string_view name);

/// A value over time, through keys. It has three parts so that it can be a colour; a number is the first.
class Curve {
 public:
  struct Key {
    float time = 0;
    Vec3 value{0};
    /// Of the way that leads to this key.
    Easing easing = Easing::kSmooth;
  };

  Curve() = default;

  /// At least one key, in order of time. A `closed` curve flows on from its last key into its first.
  Curve(std::vector<Key> keys, bool closed);

  /// Before the first key and after the last, the value is theirs.
  Vec3 At(float time) const;

 private:
  std::vector<Key> keys_;
  std::vector<Vec3> slopes_;
};

}  // namespace engine
