#pragma once

#include "engine/core/fields.h"

namespace engine {

/// The typefaces. Each falls back on the others for what it lacks, so any of them shows any of the game's
/// languages; the regional ones differ in how they draw the characters that those languages share.
enum class Font { kAndika, kSimplifiedChinese, kTraditionalChinese, kJapanese, kKorean };

enum class Align { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

/// The share of the spare room that lies left of, or above, what is aligned so.
constexpr float ShareBefore(auto alignment) { return static_cast<int>(alignment) / 2.f; }

/// What sets letters off from the picture behind them. Lengths are design pixels.
struct TextEffects {
  float outline = 0;
  Color outline_color{0.106f, 0.086f, 0.2f, 1};
  /// Where the shadow falls, y up. At zero there is none.
  Vec2 shadow{0};
  Color shadow_color{0.106f, 0.086f, 0.2f, 0.6f};
  FIELDS(outline, outline_color, shadow, shadow_color)

  bool operator==(const TextEffects&) const = default;
};

/// All that decides where the letters of a text go. Lengths are design pixels.
struct TextStyle {
  Font font = Font::kAndika;
  /// Lobster Two, ahead of `font`.
  bool title = false;
  bool bold = false;
  /// Whether tags are read.
  bool rich = false;
  float size = 32;
  /// From one line to the next, in font sizes.
  float line_spacing = 1.25f;
  Align align = Align::kCenter;
  /// The room for the text. Zero is no limit.
  Vec2 box{0};
  bool wrap = true;
  /// Whether a text that is too big for its box is set smaller.
  bool fit = true;
  /// Whether a wrapped text narrows its lines a little rather than leave one character, or one and its full
  /// stop, alone on the last line.
  bool balance = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
