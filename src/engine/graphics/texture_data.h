#pragma once

#include <mutex>
#include <optional>

#include "engine/graphics/coverage.h"
#include "engine/graphics/texture.h"

namespace engine {

/// What the copies of a Texture share, on its way from a file through memory to the graphics driver.
struct TextureData : std::enable_shared_from_this<TextureData> {
  Size size{0};
  /// Empty when it was made from a picture.
  std::string path;

  /// Reads the file, unless that is done. Any thread may call it; the next three are valid after it.
  void Decode();
  /// Emptied once the driver has it.
  Picture picture;
  /// Only for large files.
  std::optional<Coverage> coverage;
  /// Why the file could not be read. The picture is then clear.
  std::string failure;
  std::once_flag decoded;

  /// What the driver calls it; 0 before it is first drawn.
  unsigned name = 0;
  bool has_mipmaps = false;
};

}  // namespace engine
