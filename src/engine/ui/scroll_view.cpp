/*
 * Scrolls by placing the content child higher or lower against the view's top edge. Drags, the
 * wheel and each frame go through ScrollTo, which clamps the offset and places content and thumb,
 * so a content that changes its height is put right by the next frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

/// Design pixels to a notch of the wheel.
constexpr float kWheelStep = 80;

void SetHeight(Object& object, float y) { object.SetLocalPosition(Vec2(object.LocalPosition().x, y)); }

}  // namespace

Box ScrollView::ClipBox() const { return Self().Get<Rect>().FrameBox(); }

Box ScrollView::ContentBox() const {
  const auto* label = content->TryGet<Label>();
  return label ? label->TextBox() : BoxOf(*content).value_or(Box{});
}

float ScrollView::Range() const { return std::max(ContentBox().Extent().y - ClipBox().Extent().y, 0.f); }

void ScrollView::ScrollTo(float offset) {
  const Box view = ClipBox();
  const float range = Range();
  // Content 500 high in a view of 300 can scroll by 200; content that fits stays at 0.
  offset_ = glm::clamp(offset, 0.f, range);
  SetHeight(*content, view.max.y + offset_ - ContentBox().max.y);

  if (!thumb) return;
  thumb->SetShown(range > 0);
  const Box grip = BoxOf(*thumb).value_or(Box{});
  // Also keeps the division below from being by zero.
  if (range > 0)
    SetHeight(*thumb, glm::mix(view.max.y - grip.max.y, view.min.y - grip.min.y, offset_ / range));
}

void ScrollView::Check() const {
  Self().Get<Rect>();
  if (!content) throw SceneError("a scroll view needs its content");
}

void ScrollView::OnDragBegin(const PointerEvent& pointer) {
  const std::optional<Box> grip = thumb ? BoxOf(*thumb) : std::nullopt;
  const float travel = grip ? ClipBox().Extent().y - grip->Extent().y : 0;
  const bool by_thumb = travel > 0 && grip->Contains(ScreenToLocal(*thumb, pointer.position));
  // The thumb moves against the content and covers the range in less room. With a range of 480 and
  // a travel of 240 the rate is -2: pulling the thumb down by 10 scrolls on by 20.
  drag_rate_ = by_thumb ? -Range() / travel : 1;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  // A delta is not a point, so the converted origin is taken off to leave only the movement.
  const Vec2 moved = ScreenToLocal(Self(), pointer.delta) - ScreenToLocal(Self(), {0, 0});
  ScrollTo(offset_ + moved.y * drag_rate_);
}

void ScrollView::OnWheel(float notches) { ScrollTo(offset_ - notches * kWheelStep); }

COMPONENTS(ScrollView)

}  // namespace engine
