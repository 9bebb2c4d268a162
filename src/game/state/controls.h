#pragma once

#include "engine/input/keys.h"
#include "framework/input/input_manager.h"

// The questions that the game keeps asking of the input layer.

namespace state {

using namespace engine;
using framework::InputManager;

/// The buttons of any pad, by their place.
enum class PadButton { kA, kB, kX, kY, kLeftBumper, kRightBumper, kSelect, kStart };

/// Hides this frame's presses from all who ask later, so that the press that opens or closes a panel does not
/// also act on what it uncovers.
void SpendPresses();
bool KeyPressed(int code);

inline bool Pressed(PadButton button) { return KeyPressed(key::PadButton(static_cast<int>(button))); }
inline bool Held(PadButton button) { return InputManager::GetKey(key::PadButton(static_cast<int>(button))); }
inline bool Released(PadButton button) {
  return InputManager::GetKeyUp(key::PadButton(static_cast<int>(button)));
}
inline bool EscapePressed() { return KeyPressed(key::kEscape); }

inline Vec2 Stick() { return {InputManager::GetAxis("Horizontal"), InputManager::GetAxis("Vertical")}; }

/// 1 for right, -1 for left, 0 while the stick is within the threshold.
inline int PushedX(float threshold = 0.5f) { return (Stick().x > threshold) - (Stick().x < -threshold); }
/// 1 for up, -1 for down.
inline int PushedY(float threshold = 0.5f) { return (Stick().y > threshold) - (Stick().y < -threshold); }

}  // namespace state
