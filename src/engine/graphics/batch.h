#pragma once

#include <array>
#include <vector>

#include "engine/graphics/box.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/texture_data.h"

namespace engine {

struct Vertex {
  /// In screen pixels.
  Vec2 position;
  /// In shares of the texture, from its top left.
  Vec2 texel;
  /// Premultiplied. With an alpha of 0 it adds light.
  Color color;
};

/// What a run of quads has in common.
struct DrawState {
  /// Null for plain white.
  TextureData* texture = nullptr;
  /// Drawn so small that it needs mipmaps.
  bool shrunk = false;
  /// Replaces what lies behind it, without blending.
  bool solid = false;
  /// Added for each unit of the texture's alpha.
  Color wash{0};
  /// In screen pixels.
  Box clip;
  /// The stencil value of a set of masks, and whether the quads are those masks or obey them.
  int stencil = 0;
  bool is_mask = false;
  MaskInteraction mask = MaskInteraction::kNone;

  bool operator==(const DrawState&) const = default;
};

/// A frame as a list of quads, in runs that each take one call to the driver.
class Batch {
 public:
  struct Run {
    DrawState state;
    /// A drawable may let go of a texture as soon as it has drawn it.
    std::shared_ptr<TextureData> kept;
    int quads = 0;
  };

  void Add(const DrawState& state, const std::array<Vertex, 4>& corners) {
    if (runs_.empty() || runs_.back().state != state) {
      runs_.push_back({state, state.texture ? state.texture->shared_from_this() : nullptr});
    }
    ++runs_.back().quads;
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
  }

  void Clear() {
    runs_.clear();
    vertices_.clear();
  }

  const std::vector<Run>& Runs() const { return runs_; }
  /// Six to a quad.
  const std::vector<Vertex>& Vertices() const { return vertices_; }

 private:
  std::vector<Run> runs_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
