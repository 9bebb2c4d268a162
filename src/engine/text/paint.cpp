/*
 * Paints the shaped rows between two heights into an RGBA buffer just large enough for their ink,
 * outline and shadow. Paint measures the rows first, then lets Cairo draw shadow, outline and
 * letters over each other, and last reorders the pixels into bytes. The picture is returned with
 * its top left corner in scaled pixels, y down.
 */
#include <algorithm>
#include <limits>

#include "engine/text/shaped.h"

namespace engine {
namespace {

/// What every graphics driver can take as one texture.
constexpr int kLargestPicture = 4096;

void SetColor(cairo_t* pen, Color color) { cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a); }

/// Cairo keeps a pixel as one native ARGB word.
std::vector<std::uint8_t> ToRgba(const std::vector<std::uint32_t>& words) {
  std::vector<std::uint8_t> bytes(words.size() * 4);
  std::uint8_t* out = bytes.data();
  for (const std::uint32_t word : words) {
    // Shifting makes the result independent of byte order: 0x80402010 becomes 40 20 10 80. The
    // colours stay multiplied by their alpha, as Cairo stores them.
    for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(word >> shift);
  }
  return bytes;
}

}  // namespace

TextPicture TextLayout::Paint(float scale, Color color, const TextEffects& effects, float top,
                              float bottom) const {
  const std::span<const Shaped::Row> rows(&shaped_->RowAt(top), &shaped_->RowAt(bottom) + 1);
  const Vec2 shadow{effects.shadow.x, -effects.shadow.y};

  // The bounds start inside out, so the first row with ink sets both. If none has any, they stay
  // so and the picture is empty.
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high = -low;
  for (const Shaped::Row& row : rows) {
    PangoRectangle ink;
    pango_layout_line_get_pixel_extents(row.line, &ink, nullptr);
    if (ink.width == 0) continue;
    low = glm::min(low, row.origin + Vec2(ink.x, ink.y));
    high = glm::max(high, row.origin + Vec2(ink.x + ink.width, ink.y + ink.height));
  }
  if (low.x > high.x) return {};
  // The outline widens every side, the shadow only the side it falls on. Ink from 10 to 50 with
  // outline 2, shadow 3 and scale 1.5 spans 11 to 84, a spare pixel at each end included.
  low = glm::floor((low - effects.outline + glm::min(shadow, 0.f)) * scale) - 1.f;
  high = glm::ceil((high + effects.outline + glm::max(shadow, 0.f)) * scale) + 1.f;
  const Size size = glm::min(high - low, Vec2(kLargestPicture));

  std::vector<std::uint32_t> words(static_cast<size_t>(size.x) * size.y);
  // Cairo draws straight into `words`, which is declared first so that it outlives the surface.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4));
  const Owned<cairo_t, cairo_destroy> owned_pen(cairo_create(surface.get()));
  cairo_t* pen = owned_pen.get();
  // `low` is already in scaled pixels, so the shift has to come before the scale.
  cairo_translate(pen, -low.x, -low.y);
  cairo_scale(pen, scale, scale);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  // A stroke lies half inside its path, so twice the width leaves `outline` showing outside.
  cairo_set_line_width(pen, 2 * effects.outline);

  const auto write = [&](Vec2 shift, auto* show_line) {
    for (const Shaped::Row& row : rows) {
      cairo_move_to(pen, row.origin.x + shift.x, row.origin.y + shift.y);
      show_line(pen, row.line);
    }
  };
  // Stroke and fill overlap, so a see-through silhouette is made solid first and thinned as a whole.
  const auto silhouette = [&](Vec2 shift, Color ink) {
    cairo_push_group(pen);
    SetColor(pen, {Vec3(ink), 1});
    write(shift, pango_cairo_layout_line_path);
    cairo_stroke_preserve(pen);
    cairo_fill(pen);
    cairo_pop_group_to_source(pen);
    // Drawn one by one at alpha 0.6, stroke and fill would reach 0.84 where they overlap.
    cairo_paint_with_alpha(pen, ink.a);
  };
  if (shadow != Vec2(0)) silhouette(shadow, effects.shadow_color);
  if (effects.outline > 0) silhouette(Vec2(0), effects.outline_color);
  SetColor(pen, color);
  write(Vec2(0), pango_cairo_show_layout_line);

  cairo_surface_flush(surface.get());
  return {{size, ToRgba(words)}, low};
}

}  // namespace engine
