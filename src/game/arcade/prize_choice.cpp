/*
 * Chooses the wheel's next prize from what is already won, and looks up how many steps bring the
 * wheel to it.
 */
#include "game/arcade/prize_choice.h"

#include <array>
#include <utility>

#include "engine/core/error.h"

namespace arcade {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> kSteps{{
    {prize::kVip, 19},
    {prize::kScoop, 25},
    {prize::kHelmet, 34},
    {prize::kBiscuit, 48},
    {prize::kCorks, 56},
}};
constexpr std::array<int, 2> kNoneSteps{12, 41};

}  // namespace

std::string_view ChoosePrize(int vip_stars, const state::ItemCells& items, bool review_build) {
  const auto has = [&](int item) { return items[item] != state::kNotFound; };
  // Three stars skip the chain below: the VIP prize comes until the ticket is held, then nothing.
  if (vip_stars >= 3) return has(state::item::kTicket) ? prize::kNone : prize::kVip;
  if (!has(state::item::kScoop)) return prize::kScoop;
  if (!has(state::item::kCorks)) return prize::kCorks;
  if (review_build) return prize::kNone;
  if (!has(state::item::kBiscuit)) return prize::kBiscuit;
  return has(state::item::kHelmet) ? prize::kNone : prize::kHelmet;
}

int RestingSteps(std::string_view prize, bool second) {
  // False gives 12 steps, or 72 degrees; true gives 41, or 246.
  if (prize == prize::kNone) return kNoneSteps[second];
  for (const auto& [name, steps] : kSteps) {
    if (name == prize) return steps;
  }
  throw engine::SceneError("the wheel has no prize {}", prize);
}

}  // namespace arcade
