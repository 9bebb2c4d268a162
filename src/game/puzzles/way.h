#pragma once

#include <string_view>

#include "game/state/controls.h"

namespace puzzles {

using namespace state;

/// One of the four directions, whether a stick or an on-screen arrow gave it.
enum class Way { kNone, kRight, kLeft, kUp, kDown };

/// Where the stick is pushed beyond its thresholds. On a diagonal, sideways wins.
inline Way StickWay(float threshold_x = 0.5f, float threshold_y = 0.5f) {
  if (const int x = PushedX(threshold_x)) return x > 0 ? Way::kRight : Way::kLeft;
  if (const int y = PushedY(threshold_y)) return y > 0 ? Way::kUp : Way::kDown;
  return Way::kNone;
}

/// The way that a button of this name points; none for "ok" and the like.
constexpr Way WayNamed(std::string_view name) {
  if (name == "right") return Way::kRight;
  if (name == "left") return Way::kLeft;
  if (name == "up") return Way::kUp;
  return name == "down" ? Way::kDown : Way::kNone;
}

/// 1 for right, -1 for left, otherwise 0.
constexpr int StepX(Way way) { return (way == Way::kRight) - (way == Way::kLeft); }
/// 1 for up, -1 for down, otherwise 0.
constexpr int StepY(Way way) { return (way == Way::kUp) - (way == Way::kDown); }
inline Vec2 Step(Way way) { return Vec2(StepX(way), StepY(way)); }

/// An index that has stepped off either end of `count` places comes back in at the other.
constexpr int Wrap(int index, int count) { return (index % count + count) % count; }

}  // namespace puzzles
