#pragma once

// Chance, drawn from the environment's seed: the same seed gives the same draws on every machine.

namespace engine {

/// From `low` up to but not including `high`; `low` when there is nothing between them.
int RandomInt(int low, int high);

/// Between the two, both included, in either order.
float RandomFloat(float a, float b);

}  // namespace engine
