#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/box.h"
#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// A bubble of words or of a picture, which the others keep clear of.
struct Bubble {
  virtual ~Bubble() = default;
  /// Where its body lies in the world while it is up.
  virtual std::optional<Box> Extent() const = 0;

  /// Whether it had to rise above another, its tail coming down past that one: it is then drawn behind the
  /// others, so that the tail goes behind their words.
  bool raised = false;
  /// Whether a close-up was open when it took its place, and what the screen showed then: it takes its place
  /// again once either changes.
  bool placed_over_close_up = false;
  Box placed_on_screen{};
};

/// What a bubble must not cover: every other bubble that is up, and what an open close-up shows.
std::vector<Box> InTheWayOf(Bubble& self);

/// Whether a bubble that is up must take its place again, a close-up having opened or closed or the camera
/// having moved.
bool MustMakeWayAgain(const Bubble& self);

/// How far a bubble's box must move to cover none of `others` and stay within `screen`: not at all if it can
/// stay, else as little as it may, beside one in its way or above it. Side by side, each bubble's tail still
/// comes down to its own speaker without crossing the other bubble, so a move across is preferred.
Vec2 ClearMove(const Box& mine, const std::vector<Box>& others, const Box& screen);

/// How far a bubble's box must move to lie whole on `screen`, with a little room to spare, and then to cover
/// none of `others` as `ClearMove` has it. Where it is too wide for the screen it is centred on it, and too
/// tall, its top is kept.
Vec2 PlaceMove(const Box& mine, const std::vector<Box>& others, const Box& screen);

/// The part of the world that the screen shows.
Box ScreenBox();

/// Turns and stretches a tail, drawn hanging straight down from its pivot by `length` at its `rest_scale`,
/// so that it reaches from where it is to `tip`. Both are in the space of the tail's parent, as it stands
/// once its bubble has popped up.
void AimTail(Object& tail, Vec2 tip, float length, Vec2 rest_scale);

/// Sets a trail of thought's puffs, the children of `puffs`, evenly from `from` to `to` in the space of
/// `puffs`: as many as the way needs, each smaller than the one before.
void SpreadPuffs(Object& puffs, Vec2 from, Vec2 to);

}  // namespace interface
