#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

class Window;

/// Reports a window's keyboard, mouse and touches to Input, and runs the input method.
class Hands {
 public:
  explicit Hands(const Window& window);

  /// Passes on an event, if it is one of these.
  void Hear(const SDL_Event& event);
  /// Has the system compose text while a field has the keyboard, and only then.
  void FollowFocus();

 private:
  /// Numbers the system's fingers from 0, reusing the numbers of those that lifted.
  int FingerNumber(std::int64_t id, bool down);

  const Window& window_;
  std::vector<std::optional<std::int64_t>> fingers_;
  std::optional<Vec2> caret_;
};

}  // namespace engine
