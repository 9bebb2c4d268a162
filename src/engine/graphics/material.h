#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace engine {

/// How a drawable's colours are changed on their way to the screen. The default changes nothing.
struct Material {
  /// Multiplies them.
  Color tint = kWhite;
  /// Replaces them, as far as its alpha says, and leaves the outline as it is.
  Color wash{0};
  /// Adds them to what lies behind, as light does.
  bool additive = false;

  /// The asset NAME.yaml, such as "color/glow". A SceneError if there is none.
  static Material Named(std::string_view name);
  bool operator==(const Material&) const = default;
};

/// A material's name, or its fields.
template <>
struct FieldCodec<Material> {
  static std::string Name() { return "material"; }
  static void Read(Material& material, const Node& node, Reader& reader);
};

}  // namespace engine
