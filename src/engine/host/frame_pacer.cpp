/*
 * Schedules frames on a fixed beat and skips the beats that a late frame missed.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FramePacer::Frame FramePacer::Next(double now, int frames_per_second) {
  const double beat = 1.0 / (frames_per_second > 0 ? frames_per_second : 60);
  const double wait = std::max(0.0, due_ - now);
  // At 50 a second, 0.05 late gives 1 + 2 = 3 beats, or 0.06.
  const double beats = 1 + std::floor(std::max(0.0, now - due_) / beat);
  due_ += beats * beat;
  return {wait, static_cast<float>(beats * beat)};
}

}  // namespace engine
