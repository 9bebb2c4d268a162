#pragma once

#include <librsvg/rsvg.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace baker {

/// Pixels from the top left; `right` and `bottom` lie just outside.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return left >= right || top >= bottom; }
  Area Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

/// An SVG document, and the pixels that it is drawn on.
class Canvas {
 public:
  /// The viewBox is scaled to fill the canvas.
  Canvas(const std::string& svg, int width, int height);

  void DrawAll();
  /// Draws one element alone, in its place, and gives the area of its ink.
  Area DrawOnly(const std::string& id);

  Area Whole() const { return {0, 0, width_, height_}; }
  bool IsOpaque(Area area) const;
  /// What lies beyond the canvas is clear.
  void WritePng(Area area, const std::filesystem::path& file) const;

 private:
  void Draw(const char* selector);
  Area Ink() const;
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  std::unique_ptr<RsvgHandle, void (*)(void*)> svg_{nullptr, g_object_unref};
  int width_;
  int height_;
  /// Premultiplied ARGB words.
  std::vector<std::uint32_t> pixels_;
};

}  // namespace baker
