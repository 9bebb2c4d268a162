/*
 * Drives the application for a number of fixed steps, not by the clock, and saves snapshots of it.
 */
#include "engine/host/headless_host.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/graphics/renderer.h"

namespace engine {

HeadlessHost::HeadlessHost(Environment environment, Size screen) : application_(std::move(environment)) {
  Shared<Screen>().size = screen;
}

void HeadlessHost::Run(float seconds) {
  // Rounds to the nearest step, since the quotient may fall just short of a whole number.
  for (long left = std::lround(seconds / kFixedStep); left > 0 && !application_.IsQuitRequested(); --left) {
    application_.RunFrame();
  }
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, float seconds) {
  // Asks `done` before the first frame and after the last, so success there still counts.
  for (long left = std::lround(seconds / kFixedStep); !done(); --left) {
    if (left <= 0 || application_.IsQuitRequested()) return false;
    application_.RunFrame();
  }
  return true;
}

void HeadlessHost::SavePicture(const std::string& path) { WritePng(Snapshot(), path); }

}  // namespace engine
