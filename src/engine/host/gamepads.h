#pragma once

#include <array>

#include "engine/input/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// The real pads: reports them to Input, and drives their motors from it.
class Gamepads {
 public:
  Gamepads();
  Gamepads(const Gamepads&) = delete;
  ~Gamepads();

  /// Passes on an event, if it is a pad's.
  void Hear(const SDL_Event& event);
  void DriveMotors();

 private:
  struct Slot {
    _SDL_GameController* device = nullptr;
    bool rumbling = false;
  };

  /// The number of the first slot that holds `device`, or 0.
  int NumberOf(const _SDL_GameController* device) const;
  void PlugIn(int device_index);
  void Unplug(int pad);
  void ReportButton(int pad, int button, bool down);

  /// Pad n is in slot n - 1.
  std::array<Slot, key::kMostPads> slots_;
};

}  // namespace engine
