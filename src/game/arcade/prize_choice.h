#pragma once

#include <string_view>

#include "game/state/cells.h"
#include "game/state/named_cells.h"

// Which prize the wheel stops on. It is never left to chance: the wheel hands out a fixed chain of prizes,
// one to a spin, and then its VIP prize.

namespace arcade {

/// The prizes, by the names that the scene gives their show objects.
namespace prize {
inline constexpr std::string_view kScoop = "3_1", kCorks = "3_2", kBiscuit = "2_1", kHelmet = "2_2",
                                  kVip = "1", kNone = "none";
}  // namespace prize

/// The next prize, from the VIP stars and the items won so far. A review build gives no biscuit and no
/// helmet, so its chain ends after the corks.
std::string_view ChoosePrize(int vip_stars, const state::ItemCells& items, bool review_build);

/// Where a prize comes to rest: 6-degree steps past a whole turn. "none" has two resting places, and `second`
/// picks one.
int RestingSteps(std::string_view prize, bool second);

}  // namespace arcade
