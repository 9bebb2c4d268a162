/*
 * Opens an SDL window with an OpenGL ES context and keeps it in step with the game's Screen. Obey
 * carries out what differs from the Screen last reported, Report measures the outcome and makes it
 * the new basis for comparison, and Present draws, so they have to run in that order. While full
 * screen has a size of its own, drawing goes to a separate framebuffer that is then scaled onto
 * the window, and ToScreen and FromScreen allow for that scaling.
 */
#include "engine/host/window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr Size kSmallestSize{320, 180};
/// How long a window system is given to make a window full screen before it counts as refused.
constexpr std::uint64_t kFullScreenGraceMs = 1500;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// The drivers worth trying. Left to itself, SDL ends up with a window that nobody can see.
std::string VisibleDrivers() {
  // SDL tries the names from left to right. With both variables set the list is
  // "x11,wayland,kmsdrm", with neither it is "kmsdrm".
  return std::string(std::getenv("DISPLAY") ? "x11," : "") +
         (std::getenv("WAYLAND_DISPLAY") ? "wayland," : "") + "kmsdrm";
}

/// The largest of the usual sizes that leaves some of the desktop free.
Size FirstSize() {
  SDL_Rect room{};
  SDL_GetDisplayUsableBounds(0, &room);
  // A size must be smaller than the room both ways: 1920x1040 free gives 1600x900. If SDL cannot
  // tell the bounds, the room stays 0x0 and the fallback below is used.
  for (const Size size : {Size(1920, 1080), Size(1600, 900), Size(1280, 720)}) {
    if (size.x < room.w && size.y < room.h) return size;
  }
  return {1024, 576};
}

SDL_Window* OpenWindow(const std::string& title) {
  // SDL reads these attributes when it creates the window, so they have to be set before that.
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
  // SDL chooses its video driver inside SDL_Init, so this hint has to come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
  // MeasureDrawable asks EGL for the surface's size, and on X11 SDL could otherwise use GLX.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Otherwise a finger would also arrive as mouse events and be heard twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay();
}

Window::Library::~Library() { SDL_Quit(); }

// Members are built in the order they are declared and destroyed in reverse: SDL starts first,
// then come the window and the context, and SDL quits after both are gone.
Window::Window(const std::string& title)
    : window_(OpenWindow(title), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail("OpenGL ES 3 is not available");
  // A late frame is better torn than held back for a whole refresh, where the driver offers that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Full screen is settled before the size, because it decides whether a new size goes to the
// separate framebuffer or to the window itself. A switch forgets the earlier full-screen size, but
// a size asked for in the same call is still taken up below.
void Window::Obey(const Screen& screen) {
  if (screen.cursor_visible != reported_.cursor_visible) SDL_ShowCursor(screen.cursor_visible);
  if (screen.full_screen != reported_.full_screen) {
    SDL_SetWindowFullscreen(window_.get(), screen.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    size_in_full_screen_.reset();
    // SizeInPixels still gives the last Report's figure, from before the switch, so Report can
    // tell whether the window has changed since.
    full_screen_asked_ =
        screen.full_screen ? std::optional(FullScreenAsked{SDL_GetTicks64(), SizeInPixels()}) : std::nullopt;
  }
  if (screen.size == reported_.size) return;
  const Size size = glm::max(screen.size, kSmallestSize);
  if (screen.full_screen) {
    size_in_full_screen_ = size;
  } else {
    SDL_RestoreWindow(window_.get());
    // The game asks in pixels and SDL sizes windows in points: 1600x900 at a density of 2 becomes
    // 800x450.
    KeepOnDisplay(glm::round(Vec2(size) / Density()));
  }
}

void Window::KeepOnDisplay(Size points) {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &room) != 0) {
    SDL_SetWindowSize(window_.get(), points.x, points.y);
    return;
  }
  // The frame that a window manager draws around the window takes room of its own.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right);
  const Vec2 spare(room.w - left - right, room.h - top - bottom);
  // One factor for both sides keeps the proportions, and 1 as its limit keeps the window from
  // growing. Asked for 1600x900 with 1600x450 to spare, the factor is 0.5 and the window 800x450.
  // The smallest size wins even where it does not fit.
  const Size fitted =
      glm::max(Size(glm::floor(Vec2(points) * std::min({spare.x / points.x, spare.y / points.y, 1.f}))),
               kSmallestSize);
  SDL_SetWindowSize(window_.get(), fitted.x, fitted.y);
  Size at(0);
  SDL_GetWindowPosition(window_.get(), &at.x, &at.y);
  const Size lowest(room.x + left, room.y + top);
  // The outer maximum keeps the range valid when the window is larger than the room; it then sits
  // at the top left. In a room of 1920x1040 at 0,0 with a 30-point title bar alone, an 800x450
  // window may lie from 0,30 to 1120,590.
  const Size highest = glm::max(lowest, Size(room.x + room.w - right, room.y + room.h - bottom) - fitted);
  if (const Size kept = glm::clamp(at, lowest, highest); kept != at)
    SDL_SetWindowPosition(window_.get(), kept.x, kept.y);
}

void Window::Report(Screen& screen) {
  drawable_ = MeasureDrawable();
  const bool full_screen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0) {
    screen.display_size = glm::round(Vec2(mode.w, mode.h) * Density());
  }
  // Where there is no window manager, for one, the window keeps its size although SDL takes it as full
  // screen.
  if (full_screen_asked_ && (drawable_ != full_screen_asked_->windowed || drawable_ == screen.display_size))
    full_screen_asked_.reset();
  // SDL's flag alone proves nothing here; a request still pending after the grace period means
  // that the measured size has not changed either.
  if (full_screen && full_screen_asked_ && SDL_GetTicks64() - full_screen_asked_->at > kFullScreenGraceMs) {
    log::Warning("The window system has not made the window full screen, so it stays a window");
    SDL_SetWindowFullscreen(window_.get(), 0);
    size_in_full_screen_.reset();
    full_screen_asked_.reset();
    drawable_ = MeasureDrawable();
  }
  // The flags are read again because the branch above may just have left full screen.
  screen.full_screen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  screen.size = size_in_full_screen_.value_or(SizeInPixels());
  // Obey compares against this copy. Without it, a resize by the user would look like a request
  // from the game.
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
    // The scissor test limits both clearing and blitting, so one left on by the drawing would cut
    // the picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // Blackens the bars that remain where the proportions of screen and window differ.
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
  // The storage is replaced when the size changes, not on each frame. The size comes from
  // reported_, so a Report must have run since Obey set a new one.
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

Size Window::SizeInPoints() const { return glm::max(Size(glm::round(Vec2(SizeInPixels()) / Density())), 1); }

// Before the first Report drawable_ is zero. A measured size is at least 1, so a positive width
// means there is one.
Size Window::SizeInPixels() const { return drawable_.x > 0 ? drawable_ : MeasureDrawable(); }

Vec2 Window::Density() const {
  Size points, pixels;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  // Raising both to 1 avoids a division by zero. 800x450 points over 1600x900 pixels give 2.
  return Vec2(glm::max(pixels, 1)) / Vec2(glm::max(points, 1));
}

Size Window::MeasureDrawable() const {
  // What the window system has made of the window. SDL's own figure is what it asked for, which may not have
  // come about.
  EGLint width = 0, height = 0;
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
      eglQuerySurface(display, surface, EGL_WIDTH, &width) &&
      eglQuerySurface(display, surface, EGL_HEIGHT, &height) && width > 0 && height > 0) {
    return {width, height};
  }
  Size size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Window::Fit Window::FitScreen() const {
  const Vec2 room = SizeInPixels();
  if (!size_in_full_screen_) return {{0, 0}, room};
  const Vec2 screen = *size_in_full_screen_;
  // The smaller ratio fits the whole screen in: 1280x720 in a room of 1920x1200 is scaled by 1.5
  // to 1920x1080, with its corner at 0,60.
  const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
  return {(room - size) / 2.f, size};
}

// Flips y, as points count from the top and screen pixels from the bottom. In FitScreen's example,
// at a density of 1, point 960,600 lands on 640,360. A point on a bar gives a position outside the
// screen.
Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 pixel = Vec2(point.x, SizeInPoints().y - point.y) * Density();
  const auto [corner, size] = FitScreen();
  return (pixel - corner) / size * Vec2(size_in_full_screen_.value_or(SizeInPixels()));
}

// ToScreen is linear along each axis, so two probes yield its offset and scale. The y scale is
// negative, which undoes the flip.
Vec2 Window::FromScreen(Vec2 pixel) const {
  const Vec2 origin = ToScreen({0, 0});
  return (pixel - origin) / (ToScreen({1, 1}) - origin);
}

}  // namespace engine
