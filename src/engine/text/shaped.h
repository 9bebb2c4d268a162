#pragma once

#include <pango/pangocairo.h>

#include "engine/text/layout.h"
#include "engine/text/markup.h"

namespace engine {

template <auto kFree>
struct FreeWith {
  void operator()(auto* pointer) const { kFree(pointer); }
};

/// Owns something that a C library made.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

/// The side of a TextLayout that knows Pango. Pango breaks and shapes the lines; we stack them, at an even
/// pitch, so that a word from a fallback font does not push its line apart from the others.
struct TextLayout::Shaped {
  struct Row {
    PangoLayoutLine* line;
    /// The left end of its baseline.
    Vec2 origin;
    float width;
  };

  const Row& RowAt(float y) const;

  Markup markup;
  Owned<PangoLayout, g_object_unref> layout;
  std::vector<Row> rows;
  float pitch = 0;
};

}  // namespace engine
