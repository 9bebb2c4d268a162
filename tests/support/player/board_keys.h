#pragma once

// The tile boards of the key cutter and the lamp room's remote are played by a line of letters: U, D, L and R
// move the arrow round the board, and O shoots a tile in.

#include <string>

namespace testing_support {

/// The name of the board's key that a letter presses.
inline std::string BoardKey(char letter) {
  switch (letter) {
    case 'U':
      return "up";
    case 'D':
      return "down";
    case 'L':
      return "left";
    case 'R':
      return "right";
    default:
      return "ok";
  }
}

/// How long a key keeps the board busy: a shot flies to its place, a step only moves the arrow.
inline float BoardKeyTime(char letter) { return letter == 'O' ? 1.1f : 0.3f; }

}  // namespace testing_support
