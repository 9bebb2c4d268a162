#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/graphics/box.h"
#include "engine/graphics/texture.h"

namespace engine {

/// What the baker found out about one group of a sheet. Lengths are design pixels, y up.
struct SpriteInfo {
  std::string sheet;
  std::string id;
  /// Its ink, from its pivot.
  Box bounds;
  /// Where its pivot lies, from the origin of its sheet.
  Vec2 place{0};
  /// The left and bottom, and the right and top, borders that keep their width when it is stretched.
  Vec2 slice_min{0};
  Vec2 slice_max{0};
  /// The clear pixels around the ink in the texture, which keep its edges smooth as it turns.
  float margin = 0;
  Texture texture;
};

/// A named picture with a pivot, or none. Cheap to copy.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const SpriteInfo> info) : info_(std::move(info)) {}

  /// "28#stall" or "28/stall". A SceneError if there is no such sprite.
  static Sprite Named(std::string_view name);
  /// The same, but empty if there is none.
  static Sprite TryNamed(std::string_view name);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  /// A SceneError on an empty sprite.
  const SpriteInfo* operator->() const;

  /// "sheet#id"; empty for none.
  std::string Name() const;
  /// Its width and height in design pixels; zero for none.
  Vec2 Extent() const { return info_ ? info_->bounds.Extent() : Vec2(0); }

 private:
  std::shared_ptr<const SpriteInfo> info_;
};

/// A sprite's name, or `none`.
template <>
struct FieldCodec<Sprite> {
  static std::string Name() { return "sprite"; }
  static void Read(Sprite& sprite, const Node& node, Reader& reader);
};

}  // namespace engine
