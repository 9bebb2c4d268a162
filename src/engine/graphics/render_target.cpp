/*
 * Draws off screen into a colour and a stencil renderbuffer. The constructor binds the framebuffer
 * and the destructor restores the one before it, so nested targets must end in reverse order.
 * `Read` takes whatever framebuffer is bound, so it must run while this one still is.
 */
#include "engine/graphics/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/error.h"

namespace engine {
namespace {

// Works on the bound framebuffer, so the constructor binds it first.
void Attach(GLuint buffer, GLenum format, GLenum attachment, Size size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(Size size) : size_(size) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
  glGenFramebuffers(1, &name_);
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glGenRenderbuffers(2, buffers_.data());
  Attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
  Attach(buffers_[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT, size);
}

RenderTarget::~RenderTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, previous_);
  glDeleteFramebuffers(1, &name_);
  glDeleteRenderbuffers(2, buffers_.data());
}

Picture RenderTarget::Read() const {
  // A size that the driver refuses comes to light here, not in the constructor.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw SceneError("cannot draw a picture of {} by {}", size_.x, size_.y);
  }
  const size_t row = size_t{4} * size_.x;
  Picture picture{size_, std::vector<std::uint8_t>(row * size_.y)};
  std::uint8_t* pixels = picture.pixels.data();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // They come bottom row first.
  for (int top = 0, bottom = size_.y - 1; top < bottom; ++top, --bottom) {
    // Of five rows, 0 trades with 4 and 1 with 3, and the middle one stays.
    std::swap_ranges(pixels + top * row, pixels + (top + 1) * row, pixels + bottom * row);
  }
  return picture;
}

}  // namespace engine
