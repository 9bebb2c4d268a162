/*
 * Runs the game in real time between the window and the input devices. Each turn of Run gets a
 * wait and a time step from the pacer, sleeps, and then passes the shared Screen to the window and
 * back around the polling of events, before the frame runs. Presenting is hooked into the drawing
 * phase of the application.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <thread>

#include "engine/graphics/renderer.h"
#include "engine/host/frame_pacer.h"
#include "engine/input/desktop.h"

namespace engine {

WindowHost::WindowHost(const std::string& title, Environment environment)
    : window_(title), application_(std::move(environment)) {
  // Gives the shared Screen the window's real size before the first frame.
  window_.Report(Shared<Screen>());
  Shared<Desktop>().services = {
      .read_clipboard =
          [] {
            // SDL allocates this text and the caller has to release it with SDL_free.
            const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
            return std::string(text.get());
          },
      .write_clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
      .open_url = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }};
  application_.Every(Phase::kDrawing, [this] { window_.Present(DrawFrame); });
}

void WindowHost::Run() {
  using Duration = std::chrono::duration<double>;
  const auto start = std::chrono::steady_clock::now();
  Screen& screen = Shared<Screen>();
  FramePacer pacer;
  while (!application_.IsQuitRequested()) {
    const Duration now = std::chrono::steady_clock::now() - start;
    const auto [wait, seconds] = pacer.Next(now.count(), application_.frame_rate_target);
    std::this_thread::sleep_for(Duration(wait));

    window_.Obey(screen);
    // Polling also updates SDL's view of the window, so Report comes after it and the frame sees a
    // resize at once.
    HearEvents();
    window_.Report(screen);
    application_.RunFrame(seconds);
    hands_.FollowFocus();
    gamepads_.DriveMotors();
  }
}

void WindowHost::HearEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL says so for SIGINT and SIGTERM too.
    if (event.type == SDL_QUIT) application_.Quit();
    hands_.Hear(event);
    gamepads_.Hear(event);
  }
}

}  // namespace engine
