#pragma once

namespace engine {

/// Sees to it that an OpenGL ES context is current while it lives: if none is, one that needs no display.
class OffscreenContext {
 public:
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
