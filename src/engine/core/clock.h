#pragma once

#include <cstdint>

namespace engine {

/// The length of a physics step, and of a frame at the rate that the game is tuned for.
inline constexpr float kFixedStep = 1.f / 60;

/// The times of the current frame, in seconds.
struct Clock {
  std::int64_t frame = 0;
  /// Game time, which runs `scale` times as fast as real time.
  double now = 0;
  float delta = kFixedStep;
  double real_now = 0;
  float real_delta = kFixedStep;
  float scale = 1;
};

/// The running application's clock.
Clock& Time();

}  // namespace engine
