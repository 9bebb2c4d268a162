/*
 * Renders an SVG, whole or one element at a time, into one pixel buffer, which is then measured,
 * tested for opacity and written out as PNG. Each draw clears that buffer, so measurements and
 * files reflect only the latest draw. Failures in librsvg and libpng surface as
 * std::runtime_error.
 */
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <span>

namespace baker {
namespace {

void ThrowIf(GError* error) {
  if (!error) return;
  // The text belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Canvas::Canvas(const std::string& svg, int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {
  GError* error = nullptr;
  svg_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  ThrowIf(error);
}

void Canvas::DrawAll() { Draw(nullptr); }

Area Canvas::DrawOnly(const std::string& id) {
  Draw(('#' + id).c_str());
  return Ink();
}

void Canvas::Draw(const char* selector) {
  std::ranges::fill(pixels_, 0);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height_, 4 * width_);
  cairo_t* pen = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  GError* error = nullptr;
  rsvg_handle_render_layer(svg_.get(), pen, selector, &viewport, &error);
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  // Thrown only now, so that a failed render still releases the pen and surface.
  ThrowIf(error);
}

Area Canvas::Ink() const {
  const auto is_ink = [](std::uint32_t pixel) { return pixel != 0; };
  // Starts inside out, so a canvas without ink yields an area that counts as empty.
  Area ink{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    const auto row = std::span(pixels_).subspan(static_cast<size_t>(y) * width_, width_);
    const auto first = std::ranges::find_if(row, is_ink);
    if (first == row.end()) continue;
    // The reversed search's base is one past the last ink: ink in columns 2 to 4 gives 2 and 5.
    const auto last = std::find_if(row.rbegin(), row.rend(), is_ink).base();
    ink = {std::min(ink.left, static_cast<int>(first - row.begin())), std::min(ink.top, y),
           std::max(ink.right, static_cast<int>(last - row.begin())), y + 1};
  }
  return ink;
}

// The area must lie within the canvas, as At checks no bounds; an empty one counts as opaque.
bool Canvas::IsOpaque(Area area) const {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (At(x, y) >> 24 != 255) return false;
    }
  }
  return true;
}

void Canvas::WritePng(Area area, const std::filesystem::path& file) const {
  std::vector<std::uint8_t> bytes(size_t{4} * area.Width() * area.Height());
  std::uint8_t* out = bytes.data();
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x, out += 4) {
      const std::uint32_t pixel = x >= 0 && x < width_ && y >= 0 && y < height_ ? At(x, y) : 0;
      const std::uint32_t alpha = pixel >> 24;
      // The bytes start at zero, so skipping leaves the pixel clear and avoids dividing by zero.
      if (alpha == 0) continue;
      // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 becomes (16320 + 64) /
      // 128 = 128.
      for (int i = 0; i < 3; ++i) out[i] = ((pixel >> (16 - 8 * i) & 255) * 255 + alpha / 2) / alpha;
      out[3] = alpha;
    }
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(area.Width()),
                  .height = static_cast<png_uint_32>(area.Height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

}  // namespace baker
