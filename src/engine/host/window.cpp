#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr Size kSmallestSize{320, 180};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// The drivers worth trying. Left to itself, SDL ends up with a window that nobody can see.
std::string VisibleDrivers() {
  return std::string(std::getenv("DISPLAY") ? "x11," : "") +
         (std::getenv("WAYLAND_DISPLAY") ? "wayland," : "") + "kmsdrm";
}

/// The largest of the usual sizes that leaves some of the desktop free.
Size FirstSize() {
  SDL_Rect room{};
  SDL_GetDisplayUsableBounds(0, &room);
  for (const Size size : {Size(1920, 1080), Size(1600, 900), Size(1280, 720)}) {
    if (size.x < room.w && size.y < room.h) return size;
  }
  return {1024, 576};
}

SDL_Window* OpenWindow(const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  const Size size = FirstSize();
  SDL_Window* const window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("The window cannot be opened");
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  return window;
}

}  // namespace

NoDisplay::NoDisplay()
    : std::runtime_error("There is no display to open a window on; ./test runs the game without one.") {}

Window::Library::Library() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay();
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const std::string& title)
    : window_(OpenWindow(title), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail("OpenGL ES 3 is not available");
  // A late frame is better torn than held back for a whole refresh, where the driver offers that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::Obey(const Screen& screen) {
  if (screen.cursor_visible != reported_.cursor_visible) SDL_ShowCursor(screen.cursor_visible);
  if (screen.full_screen != reported_.full_screen) {
    SDL_SetWindowFullscreen(window_.get(), screen.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    size_in_full_screen_.reset();
  }
  if (screen.size == reported_.size) return;
  const Size size = glm::max(screen.size, kSmallestSize);
  if (screen.full_screen) {
    size_in_full_screen_ = size;
  } else {
    const Size points = glm::round(Vec2(size) / Density());
    SDL_RestoreWindow(window_.get());
    SDL_SetWindowSize(window_.get(), points.x, points.y);
  }
}

void Window::Report(Screen& screen) {
  screen.full_screen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  screen.size = size_in_full_screen_.value_or(SizeInPixels());
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0) {
    screen.display_size = glm::round(Vec2(mode.w, mode.h) * Density());
  }
  reported_ = screen;
}

void Window::Present(const std::function<void()>& draw) {
  if (size_in_full_screen_) {
    BindStandIn();
    draw();
    const auto [corner, size] = FitScreen();
    const Size from = corner, to = corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stand_in_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, stand_in_.size.x, stand_in_.size.y, from.x, from.y, to.x, to.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw();
  }
  SDL_GL_SwapWindow(window_.get());
}

void Window::BindStandIn() {
  if (!stand_in_.framebuffer) {
    glGenFramebuffers(1, &stand_in_.framebuffer);
    glGenRenderbuffers(2, stand_in_.buffers);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, stand_in_.framebuffer);
  if (stand_in_.size == reported_.size) return;
  stand_in_.size = reported_.size;
  const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, stand_in_.size.x, stand_in_.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(stand_in_.buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(stand_in_.buffers[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
}

Size Window::SizeInPoints() const {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Size Window::SizeInPixels() const {
  Size size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Window::Fit Window::FitScreen() const {
  const Vec2 room = SizeInPixels();
  if (!size_in_full_screen_) return {{0, 0}, room};
  const Vec2 screen = *size_in_full_screen_;
  const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
  return {(room - size) / 2.f, size};
}

Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 pixel = Vec2(point.x, SizeInPoints().y - point.y) * Density();
  const auto [corner, size] = FitScreen();
  return (pixel - corner) / size * Vec2(size_in_full_screen_.value_or(SizeInPixels()));
}

Vec2 Window::FromScreen(Vec2 pixel) const {
  const Vec2 origin = ToScreen({0, 0});
  return (pixel - origin) / (ToScreen({1, 1}) - origin);
}

}  // namespace engine
