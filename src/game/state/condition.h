#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/world_state.h"

namespace state {

/// The arrays that scene data can name.
enum class CellArray { items, scene };

int& CellOf(WorldState& world, CellArray array, int index);
/// Throws a SceneError unless the array has that cell.
void CheckCell(CellArray array, int index);

/// The operators of most components, and those of the player trigger, where "!" means "differs from".
inline constexpr std::string_view kComparisons = "=<>";
inline constexpr std::string_view kTriggerComparisons = "=<>!";

/// A test of one cell, written like "scene95=4".
struct Condition {
  CellArray array;
  int index;
  char comparison;
  int value;

  /// Nothing for an entry that is to be ignored: one with another array word, or without one of the
  /// `comparisons`. A SceneError when its numbers are no numbers or its cell does not exist.
  static std::optional<Condition> Parse(std::string_view text, std::string_view comparisons = kComparisons);

  bool HoldsIn(const WorldState& world) const;
};

using Conditions = std::vector<std::string>;

/// Ignored entries count as true.
bool AllHold(const Conditions& conditions, const WorldState& world,
             std::string_view comparisons = kComparisons);
/// Ignored entries count as false.
bool AnyHolds(const Conditions& conditions, const WorldState& world);
/// Throws a SceneError at an entry that is wrong or would be ignored.
void CheckConditions(const Conditions& conditions, std::string_view comparisons = kComparisons);

}  // namespace state
