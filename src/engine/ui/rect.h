#pragma once

#include "engine/core/object.h"
#include "engine/graphics/box.h"

namespace engine {

/// Two points of a parent's box, as shares of it from its bottom left. Where they differ, the child
/// stretches. Scene files write `[x, y]`, `[left, bottom, right, top]`, `fill`, `center`, `top`, `bottomLeft`
/// and so on.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

template <>
struct FieldCodec<Anchors> {
  static std::string Name() { return "anchors"; }
  static void Read(Anchors& anchors, const Node& node, Reader& reader);
};

/// The box of an interface element, in design pixels. An Image or a Label on the same object fills it.
struct Rect : Component, Frame {
  /// With anchors that stretch, what is added to the room between them.
  Vec2 size{0};
  /// Where in the box the object's position lies, as shares from its bottom left.
  Vec2 pivot{0.5f};
  /// Ties it to the nearest Rect or Canvas above. The position that it was given then counts from there.
  std::optional<Anchors> anchor;
  /// The part of the local position that the anchors account for. Kept up by the engine.
  Vec2 anchor_point{0};
  FIELDS(size, pivot, anchor, anchor_point)

  /// Its size as it stands, with any stretch.
  Vec2 Extent() const;
  Box FrameBox() const override;

  /// The local position, counted from the anchors.
  Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()) - anchor_point; }
  void SetAnchoredPosition(Vec2 position) { Self().SetLocalPosition(anchor_point + position); }
  /// Takes away both margins: it then covers just the room between its anchors.
  void ClearOffsets();

  /// Moves it by as much as its anchors have moved. Happens by itself on showing and in every frame.
  void FollowAnchors();

  void OnActivate() override { FollowAnchors(); }

 private:
  Box ParentBox() const;
};

}  // namespace engine
