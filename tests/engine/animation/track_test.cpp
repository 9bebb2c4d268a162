/*
 * Turns one-line track texts into values and checks them at chosen times. Parse wraps a text in a
 * node and builds a Track from it for a property and a span; the tests then sample At and compare
 * the x of the result. One test reads single samples from a table, the other sweeps two tracks and
 * looks at their extremes.
 */
#include "engine/animation/track.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

Track Parse(std::string text, Property property, Span span) {
  return Track(Node{.kind = Node::Kind::kText, .text = std::move(text)}, property, span);
}

// Keys without a time are spread evenly between their neighbours: "0 linear 10@1 20 40" over 2
// seconds puts 20 at 1.5, so 1.75 gives 30. A loop wraps the time, 4.5 becoming 0.5, and "every"
// replaces the span, 7 becoming 3 of 4. For sprites x is the index of the key, for colours it is
// red.
TEST(Tracks, GiveTheValuesThatTheirLinesSay) {
  using enum Property;
  constexpr Span kOnce{2, false}, kLoop{2, true};
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): every row gives every field.
  const struct {
    const char* line;
    Property property;
    Span span;
    double seconds;
    float value;
  } kCases[] = {
      {"7", kX, {}, 5, 7},
      {"0 10 4", kX, kOnce, 1, 10},
      {"0 10 4", kX, kOnce, 9, 4},
      {"0 linear 10 0", kX, kLoop, 4.5, 5},
      {"0 linear 10 0 phase 0.5", kX, kLoop, 0, 10},
      {"0 linear 10@1 20 40", kX, kOnce, 1.75, 30},
      {"3@1 5", kX, kOnce, 0.5, 3},
      {"0 in 8 out 0", kX, kOnce, 0.5, 2},
      {"0 in 8 out 0", kX, kOnce, 1.5, 2},
      {"0 step 8 0", kX, kOnce, 0.9, 0},
      {"0 linear 8 every 4", kX, kOnce, 7, 6},
      {"wave 5", kAngle, kLoop, 2.5, 5},
      {"wave 5 around 20 every 4 phase 0.75", kAngle, {}, 0, 15},
      {"wave 0.1", kScale, kLoop, 0.5, 1.1f},
      {"spin -360 every 10", kAngle, {}, 25, -900},
      {"spin 360", kAngle, kOnce, 25, 360},
      {"a b c d", kSprite, kLoop, 1.6, 3},
      {"off on@0.5", kShown, kOnce, 0.4, 0},
      {"off on@0.5", kShown, kOnce, 3, 1},
      {"000000 linear ff0000", kColor, kOnce, 1, 0.5f},
  };
  for (const auto& [line, property, span, seconds, value] : kCases) {
    EXPECT_NEAR(Parse(line, property, span).At(seconds).x, value, 1e-4) << line << " at " << seconds;
  }
}

TEST(Tracks, FlowThroughKeysWithoutOvershootAndFlickerWithinBounds) {
  // The keys lie one second apart, so sample 100 is the 9. The two equal tens after it are where a
  // smooth curve could swing above 10.
  const Track smooth = Parse("0 9 10 10 0", Property::kY, {4, false});
  const Track flicker = Parse("flicker 0.3 every 0.1", Property::kAlpha, {});
  std::vector<float> heights, levels;
  for (double seconds = 0; seconds < 4; seconds += 0.01) {
    heights.push_back(smooth.At(seconds).x);
    levels.push_back(flicker.At(seconds).x);
  }
  EXPECT_NEAR(std::ranges::max(heights), 10, 1e-4);
  EXPECT_GT(heights[101] - heights[99], 0.02) << "it does not stop at a key on its way";
  EXPECT_NEAR(std::ranges::min(levels), 0.72, 0.02);
  EXPECT_NEAR(std::ranges::max(levels), 0.98, 0.02);
}

}  // namespace
}  // namespace engine
