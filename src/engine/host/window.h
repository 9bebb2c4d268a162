#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/screen.h"

struct SDL_Window;

namespace engine {

/// There is nowhere to show a window.
struct NoDisplay : std::runtime_error {
  NoDisplay();
};

/// A window with a current OpenGL ES context.
///
/// Full screen never changes the display's mode. If the game asks for a size meanwhile, it is drawn at that
/// size and scaled to fit.
class Window {
 public:
  explicit Window(const std::string& title);

  /// Does what the game has asked of the screen since the last call.
  void Obey(const Screen& screen);
  /// Writes back how things stand.
  void Report(Screen& screen);
  /// Has `draw` fill the bound framebuffer, and shows that.
  void Present(const std::function<void()>& draw);

  /// Points are the system's unit, from the top left; on a dense display one is several pixels.
  Size SizeInPoints() const;
  Vec2 ToScreen(Vec2 point) const;
  Vec2 FromScreen(Vec2 pixel) const;

 private:
  /// Where the game's screen lies in the window, in pixels.
  struct Fit {
    Vec2 corner;
    Vec2 size;
  };
  /// SDL itself, for as long as the window lives.
  struct Library {
    Library();
    Library(const Library&) = delete;
    ~Library();
  };

  /// As measured at the last Report.
  Size SizeInPixels() const;
  /// Pixels to a point, as SDL counts them.
  Vec2 Density() const;
  Size MeasureDrawable() const;
  Fit FitScreen() const;
  void BindStandIn();
  /// Sizes the window as near the size asked as the display's free room allows, and moves it into that room.
  void KeepOnDisplay(Size points);

  Library library_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  Screen reported_;
  std::optional<Size> size_in_full_screen_;
  /// When full screen was asked for, and the size of the window then, until the window has changed.
  struct FullScreenAsked {
    std::uint64_t at;
    Size windowed;
  };
  std::optional<FullScreenAsked> full_screen_asked_;
  Size drawable_{0};
  /// A framebuffer of that size. It goes with the context.
  struct {
    unsigned framebuffer = 0;
    unsigned buffers[2] = {};
    Size size{0};
  } stand_in_;
};

}  // namespace engine
