/*
 * Reads the system clock and shifts it by the local offset from UTC, daylight saving included.
 */
#include "engine/core/environment.h"

#include <ctime>

namespace engine {

std::chrono::local_seconds SystemCalendar() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace engine
