/*
 * Makes a surfaceless EGL context current unless the thread already has one, and later takes down
 * only what it made.
 */
#include "engine/graphics/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext() {
  // Without a current context this returns null. With one, `context_` stays null, which tells the
  // destructor to leave that context alone.
  if (glGetString(GL_VERSION)) return;
  constexpr EGLint kVersion[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error(fmt::format("cannot draw without a window (EGL error {:#x})", eglGetError()));
  }
}

OffscreenContext::~OffscreenContext() {
  if (!context_) return;
  // EGL puts off destroying a context while it is current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace engine
