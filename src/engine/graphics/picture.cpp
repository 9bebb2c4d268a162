/*
 * Moves pictures between PNG files and memory. Files hold plain colour and a `Picture` holds
 * colour multiplied by alpha, so reading multiplies and encoding divides, both through
 * `ChangeColors`. SDL failures become a SceneError.
 */
#include "engine/graphics/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "engine/core/error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. `path` merely opens the message, so a phrase will do as well.
Surface Own(SDL_Surface* surface, const std::string& path) {
  if (!surface) throw SceneError("{}: {}", path, SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// SDL_image would do this on first use, but not safely from two threads.
void PrepareCodec() { [[maybe_unused]] static const int kPrepared = IMG_Init(IMG_INIT_PNG); }

/// Replaces each colour byte of each pixel that is not opaque with `change(colour, alpha)`.
template <class Change>
void ChangeColors(std::vector<std::uint8_t>& pixels, Change change) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = pixels[i + 3];
    // Both changes would leave an opaque pixel as it is.
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) pixels[channel] = change(pixels[channel], alpha);
  }
}

}  // namespace

Color Picture::At(int x, int y) const {
  const std::uint8_t* pixel = &pixels.at(4 * (static_cast<size_t>(y) * size.x + x));
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

Picture ReadPng(const std::string& path) {
  PrepareCodec();
  Surface surface = Own(IMG_Load(path.c_str()), path);
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), path);
  }
  const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
  // The rows are copied in one run, which relies on a pitch of exactly four bytes per pixel.
  Picture picture{{surface->w, surface->h}, {first, first + size_t{4} * surface->w * surface->h}};
  // Adding 127 rounds to the nearest: 201 at alpha 128 becomes 101, not 100.
  ChangeColors(picture.pixels, [](int color, int alpha) { return (color * alpha + 127) / 255; });
  return picture;
}

Size ReadPngSize(const std::string& path) {
  // A PNG starts with 8 bytes of signature, then the length and name of the IHDR chunk, then width
  // and height at 16 and 20, both big-endian.
  std::array<char, 24> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
      std::string_view(&header[12], 4) != "IHDR") {
    throw SceneError("{} is not a PNG file", path);
  }
  std::array<Uint32, 2> lengths{};
  SDL_memcpy(lengths.data(), &header[16], sizeof lengths);
  return {SDL_SwapBE32(lengths[0]), SDL_SwapBE32(lengths[1])};
}

std::string EncodePng(const Picture& picture) {
  PrepareCodec();
  std::vector<std::uint8_t> pixels = picture.pixels;
  ChangeColors(pixels, [](int color, int alpha) {
    // Light added without alpha can exceed it: 200 at alpha 100 would give 510, so it is capped.
    // Alpha 0 must not reach the division.
    return alpha ? std::min((color * 255 + alpha / 2) / alpha, 255) : 0;
  });
  // The surface borrows `pixels`, which must outlive it.
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.size.x, picture.size.y, 32,
                                             4 * picture.size.x, SDL_PIXELFORMAT_RGBA32),
          "the picture cannot be encoded");

  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes.
    return count;
  };
  // The 0 keeps SDL from closing the sink, which lives on the stack and has no close function.
  if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw SceneError("no PNG was made: {}", SDL_GetError());
  return bytes;
}

void WritePng(const Picture& picture, const std::string& path) {
  // Flushing before the test lets a failed write show.
  if (!(std::ofstream(path, std::ios::binary) << EncodePng(picture) << std::flush)) {
    throw SceneError("{} cannot be written", path);
  }
}

}  // namespace engine
