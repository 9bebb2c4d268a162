#pragma once

#include "engine/core/application.h"
#include "engine/host/gamepads.h"
#include "engine/host/hands.h"
#include "engine/host/speaker.h"
#include "engine/host/window.h"

namespace engine {

/// An application in a window, in real time, with the machine's keyboard, mouse, pads and speakers.
/// Throws NoDisplay if there is nowhere to show it.
class WindowHost {
 public:
  WindowHost(const std::string& title, Environment environment);

  /// Runs frames until the game quits, the window is closed or the process is told to end.
  void Run();

 private:
  void HearEvents();

  // The application's textures need the window's context, so the window comes first and goes last.
  Window window_;
  Application application_;
  Hands hands_{window_};
  Gamepads gamepads_;
  Speaker speaker_;
};

}  // namespace engine
