#pragma once

#include <vector>

#include "engine/graphics/box.h"
#include "engine/graphics/picture.h"

namespace engine {

/// Where a picture has ink, as boxes that do not overlap, in shares of it from its bottom left.
///
/// Without a GPU every pixel of every layer costs time. Scenery is mostly either clear, which need not be
/// drawn, or solid, which need not be blended.
struct Coverage {
  std::vector<Box> solid;
  std::vector<Box> mixed;

  static Coverage Of(const Picture& picture);
};

}  // namespace engine
