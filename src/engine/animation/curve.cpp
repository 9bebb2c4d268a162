/*
 * Evaluates a curve through timed keys. The constructor works out a slope for each key once, and
 * At finds the two keys around a time and blends them by the later key's easing. It needs at least
 * one key, and the keys sorted by time.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <array>
#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

// The position in this list is cast to Easing, so it must keep the enum's order.
constexpr std::array<std::string_view, 7> kEasingNames{"smooth", "linear", "in",  "out",
                                                       "back",   "bounce", "step"};

float Ease(Easing easing, float share) {
  switch (easing) {
    case Easing::kIn:
      return glm::quadraticEaseIn(share);
    case Easing::kOut:
      return glm::quadraticEaseOut(share);
    case Easing::kBack:
      return glm::backEaseOut(share);
    case Easing::kBounce:
      return glm::bounceEaseOut(share);
    case Easing::kStep:
      // Holds the earlier key's value until the later key's time is reached.
      return 0;
    default:
      return share;
  }
}

Vec3 Slope(const Curve::Key& from, const Curve::Key& to) {
  // Keys that share a time get a flat slope instead of a division by zero.
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec3(0);
}

/// The harmonic mean, and flat at a peak: with such slopes a cubic never overshoots its keys.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
  Vec3 slope(0);
  for (int i = 0; i < 3; ++i) {
    // Slopes of 1 and 3 give 1.5; opposite signs, or a zero, leave the slope flat.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

std::optional<Easing> EasingNamed(std::string_view name) {
  const auto found = std::ranges::find(kEasingNames, name);
  if (found == kEasingNames.end()) return std::nullopt;
  return static_cast<Easing>(found - kEasingNames.begin());
}

Curve::Curve(std::vector<Key> keys, bool closed) : keys_(std::move(keys)), slopes_(keys_.size(), Vec3(0)) {
  const size_t last = keys_.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    slopes_[i] = SlopeBetween(Slope(keys_[i - 1], keys_[i]), Slope(keys_[i], keys_[i + 1]));
  }
  if (closed && last > 0) {
    // First and last key share one slope, so a loop passes its seam without a kink.
    slopes_[0] = slopes_[last] = SlopeBetween(Slope(keys_[last - 1], keys_[last]), Slope(keys_[0], keys_[1]));
  }
}

Vec3 Curve::At(float time) const {
  // Finds the first key later than the time. Of two keys at the same time the second therefore
  // wins, which makes a jump, and the span below is never zero.
  const size_t i = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (i == 0) return keys_.front().value;
  if (i == keys_.size()) return keys_.back().value;
  const Key &from = keys_[i - 1], &to = keys_[i];
  const float span = to.time - from.time;
  const float share = (time - from.time) / span;
  if (to.easing != Easing::kSmooth) return glm::mix(from.value, to.value, Ease(to.easing, share));
  // Slopes are per unit of time but share runs from 0 to 1, hence the factor: a slope of 2 over a
  // span of 0.5 becomes 1.
  return glm::hermite(from.value, slopes_[i - 1] * span, to.value, slopes_[i] * span, share);
}

}  // namespace engine
