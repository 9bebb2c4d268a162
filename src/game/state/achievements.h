/*
 * Names eight achievements, with values from 0 for achievement_1 to 7 for achievement_8.
 */
#pragma once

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

}  // namespace state
