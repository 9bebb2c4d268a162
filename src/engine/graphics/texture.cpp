/*
 * Holds a picture from memory or the path of a PNG, and reads the file at most once, on demand.
 */
#include "engine/core/error.h"
#include "engine/graphics/texture_data.h"

namespace engine {
namespace {

/// Below this many pixels, drawing a picture in patches costs more than it saves.
constexpr int kLargePicture = 256 * 256;

}  // namespace

Texture::Texture(Picture picture) {
  if (picture.pixels.empty()) return;
  data_ = std::make_shared<TextureData>();
  data_->size = picture.size;
  data_->picture = std::move(picture);
}

Texture::Texture(std::string png_path, Size size) : data_(std::make_shared<TextureData>()) {
  // Taken on the caller's word, so PixelSize answers without opening the file.
  data_->size = size;
  data_->path = std::move(png_path);
}

Size Texture::PixelSize() const { return data_ ? data_->size : Size(0); }

void TextureData::Decode() {
  if (path.empty()) return;
  // A SceneError is caught inside, since an exception that left call_once would let the next call
  // try again.
  std::call_once(decoded, [this] {
    try {
      picture = ReadPng(path);
      if (picture.size.x * picture.size.y >= kLargePicture) coverage = Coverage::Of(picture);
    } catch (const SceneError& error) {
      failure = error.what();
      picture = {Size(1), {0, 0, 0, 0}};
    }
  });
}

}  // namespace engine
