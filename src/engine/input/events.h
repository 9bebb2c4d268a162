#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// From -1 to 1, right and up being positive; the triggers from 0 to 1.
enum class PadAxis { kLeftX, kLeftY, kRightX, kRightY, kLeftTrigger, kRightTrigger, kCrossX, kCrossY };
inline constexpr int kPadAxes = 8;

/// What devices report. Positions are screen pixels from the bottom left corner; pads count from 1.
namespace event {

/// A key of the keyboard. Going down while it is down, it repeats.
struct Key {
  int code;
  bool down;
};
struct MouseMove {
  Vec2 position;
};
struct MouseButton {
  int button;
  bool down;
};
/// In notches; away from the user is up.
struct Wheel {
  Vec2 turn;
};
/// A finger lands, moves or, with `down` false, lifts. Fingers count from 0.
struct Touch {
  int finger;
  Vec2 position;
  bool down;
};
/// Finished text, in UTF-8.
struct Text {
  std::string text;
};
/// What the input method has so far; empty when it gives up.
struct Composition {
  std::string text;
};
struct PadAdded {
  int pad = 1;
  std::string name = "Gamepad";
};
struct PadRemoved {
  int pad = 1;
};
struct PadButton {
  int button;
  bool down;
  int pad = 1;
};
struct PadMove {
  PadAxis axis;
  float value;
  int pad = 1;
};

}  // namespace event

using InputEvent =
    std::variant<event::Key, event::MouseMove, event::MouseButton, event::Wheel, event::Touch, event::Text,
                 event::Composition, event::PadAdded, event::PadRemoved, event::PadButton, event::PadMove>;

}  // namespace engine
