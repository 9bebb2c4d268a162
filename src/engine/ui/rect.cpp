/*
 * Reads anchors from scene data and derives a Rect's size and position from the nearest Frame
 * above it. The size is worked out afresh on each call, but the position is stored in the object,
 * so `anchor_point` remembers how much of it is due to the anchors.
 */
#include "engine/ui/rect.h"

#include <algorithm>

namespace engine {
namespace {

struct NamedAnchors {
  std::string_view name;
  Anchors anchors;
};

constexpr Anchors Point(float x, float y) { return {{x, y}, {x, y}}; }

constexpr NamedAnchors kNamedAnchors[] = {{"topLeft", Point(0, 1)},      {"top", Point(0.5f, 1)},
                                          {"topRight", Point(1, 1)},     {"left", Point(0, 0.5f)},
                                          {"center", Point(0.5f, 0.5f)}, {"right", Point(1, 0.5f)},
                                          {"bottomLeft", Point(0, 0)},   {"bottom", Point(0.5f, 0)},
                                          {"bottomRight", Point(1, 0)},  {"fill", {{0, 0}, {1, 1}}}};

}  // namespace

void FieldCodec<Anchors>::Read(Anchors& anchors, const Node& node, Reader&) {
  if (node.IsText()) {
    const auto* named = std::ranges::find(kNamedAnchors, node.text, &NamedAnchors::name);
    if (named == std::end(kNamedAnchors)) node.Fail("there is no anchor \"{}\"", node.text);
    anchors = named->anchors;
    return;
  }
  const std::vector<Node>& shares = node.List();
  if (shares.size() != 2 && shares.size() != 4) node.Fail("{}: expected a name, or 2 or 4 numbers", node.key);
  anchors.min = {shares[0].Float(), shares[1].Float()};
  anchors.max = shares.size() == 4 ? Vec2(shares[2].Float(), shares[3].Float()) : anchors.min;
}

Box Rect::ParentBox() const {
  // The search starts at the parent, because this Rect is a Frame itself.
  const Frame* frame = Self().TryParent() ? Self().Parent().TryGetAbove<Frame>() : nullptr;
  return frame ? frame->FrameBox() : Box{};
}

Vec2 Rect::Extent() const {
  // With anchors from 0 to 1 across a parent 400 wide, a size of -20 gives a width of 380.
  return anchor ? size + (anchor->max - anchor->min) * ParentBox().Extent() : size;
}

Box Rect::FrameBox() const { return Box::Around(Extent(), pivot); }

void Rect::ClearOffsets() {
  size = {0, 0};
  SetAnchoredPosition({0, 0});
}

void Rect::FollowAnchors() {
  const Vec2 point = anchor ? ParentBox().At(glm::mix(anchor->min, anchor->max, pivot)) : Vec2(0);
  if (point == anchor_point) return;
  // Must be read before `anchor_point` changes, as it is counted from there. A local x of 110 with
  // the anchors at 100 is an offset of 10; when they move to 150, x becomes 160.
  const Vec2 position = AnchoredPosition();
  anchor_point = point;
  SetAnchoredPosition(position);
}

COMPONENTS(Rect)

}  // namespace engine
