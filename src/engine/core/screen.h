#pragma once

#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace engine {

/// What the game is shown on: `Shared<Screen>()`. The game writes what it wants; between frames a window
/// host makes it so, and writes back what it got.
struct Screen {
  /// In pixels.
  Size size{1920, 1080};
  bool full_screen = false;
  bool cursor_visible = true;
  /// The size of the display that the window is on.
  Size display_size{1920, 1080};
};

}  // namespace engine
