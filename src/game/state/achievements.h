#pragma once

#include <array>

namespace state {

enum class AchievementId {
  achievement_1,
  achievement_2,
  achievement_3,
  achievement_4,
  achievement_5,
  achievement_6,
  achievement_7,
  achievement_8,
};

/// The scene cells that hold 1 once an achievement is reached, and once its pop-up has been shown.
struct AchievementCells {
  int reached;
  int announced;
};

inline constexpr std::array<AchievementCells, 8> kAchievements{
    {{302, 313}, {304, 314}, {306, 315}, {50, 316}, {308, 317}, {309, 318}, {310, 319}, {312, 320}}};

}  // namespace state
