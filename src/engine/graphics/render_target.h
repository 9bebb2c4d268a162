#pragma once

#include <array>

#include "engine/graphics/picture.h"

namespace engine {

/// A framebuffer with a stencil, which is bound for as long as it lives.
class RenderTarget {
 public:
  explicit RenderTarget(Size size);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  /// What has been drawn on it. A SceneError if the driver could not make one of this size.
  Picture Read() const;

 private:
  Size size_;
  int previous_ = 0;
  unsigned name_ = 0;
  std::array<unsigned, 2> buffers_{};
};

}  // namespace engine
