#include "engine/core/chance.h"

#include <random>

#include "engine/core/environment.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

// The standard fixes what this generator gives, but not what its distributions make of that.
struct Dice {
  std::mt19937 generator{Env().seed};
};

std::uint64_t Draw() { return Shared<Dice>().generator(); }

}  // namespace

int RandomInt(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Draw() * span >> 32));
}

float RandomFloat(float a, float b) {
  return std::lerp(a, b, static_cast<float>(static_cast<double>(Draw()) / std::mt19937::max()));
}

}  // namespace engine
