// Conditions come from scene files. Any text is either ignored, read as a test of a real cell, or a
// reported fault.
#include "game/state/condition.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace state;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WorldState world;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view comparisons : {kComparisons, kTriggerComparisons}) {
    try {
      if (const auto condition = Condition::Parse(text, comparisons)) {
        CellOf(world, condition->array, condition->index) = condition->value;
        if (condition->comparison == '=' && !condition->HoldsIn(world)) std::abort();
      }
      const Conditions list{std::string(text)};
      (void)AllHold(list, world, comparisons);
      (void)AnyHolds(list, world);
      CheckConditions(list, comparisons);
    } catch (const engine::SceneError&) {
    }
  }
  return 0;
}
