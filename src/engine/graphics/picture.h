#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Pixels in memory: four bytes each, RGBA with the colour multiplied by the alpha, top row first.
struct Picture {
  Size size{0};
  std::vector<std::uint8_t> pixels;

  /// The pixel so far right of and below the top left corner.
  Color At(int x, int y) const;
};

/// The bytes of a PNG file.
std::string EncodePng(const Picture& picture);

// These throw a SceneError when the file cannot be read or written.

Picture ReadPng(const std::string& path);
/// Looks at the file's header alone.
Size ReadPngSize(const std::string& path);
void WritePng(const Picture& picture, const std::string& path);

}  // namespace engine
