#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/batch.h"
#include "engine/graphics/texture.h"

namespace engine {

/// Hands batches and their textures to OpenGL. A context must be current for as long as it lives.
class Device {
 public:
  Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  /// Into the framebuffer that is bound.
  void Draw(const Batch& batch, Size screen);

 private:
  enum Shading { kPlain, kWashed, kMask, kShadings };

  struct Program {
    unsigned name = 0;
    int screen = -1;
    int wash = -1;
  };

  struct Upload {
    std::weak_ptr<TextureData> data;
    unsigned name;
  };

  void Use(const DrawState& state, Size screen);
  void UseStencil(const DrawState& state);
  void UseTexture(TextureData& texture, bool shrunk);
  void FreeUnusedTextures();

  std::array<Program, kShadings> programs_;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  /// Without mipmaps and with them.
  std::array<unsigned, 2> samplers_{};
  Texture white_;
  std::vector<Upload> uploads_;
  /// The last stencil value of this frame; 0 before the buffer is cleared.
  int stencil_ = 0;
};

}  // namespace engine
