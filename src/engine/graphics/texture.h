#pragma once

#include <memory>
#include <string>

#include "engine/graphics/picture.h"

namespace engine {

struct TextureData;

/// A picture to draw with; copies share it. It costs the graphics driver nothing until it is drawn, and is
/// freed there when the last copy goes.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Picture picture);
  /// A file, which is not opened before it is needed.
  Texture(std::string png_path, Size size);

  explicit operator bool() const { return data_ != nullptr; }
  Size PixelSize() const;
  const std::shared_ptr<TextureData>& Data() const { return data_; }

 private:
  std::shared_ptr<TextureData> data_;
};

}  // namespace engine
