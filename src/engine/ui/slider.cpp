/*
 * Turns the pointer's place along the track into a value, which Set clamps, shows through knob and
 * fill, and reports.
 */
#include "engine/ui/slider.h"

#include "engine/ui/picking.h"

namespace engine {

void Slider::Set(float wanted) {
  const float before = std::exchange(value, glm::clamp(wanted, min, max));
  // From 10 to 20, a value of 15 is a share of 0.5. An empty range gives 0 instead of dividing by
  // zero.
  const float share = max > min ? (value - min) / (max - min) : 0;
  if (knob) knob->SetLocalPosition(Vec2(Track().At({share, 0}).x, knob->LocalPosition().y));
  if (fill) fill->SetLocalScale(Vec2(share, fill->LocalScale().y));
  if (value != before) changed(value);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const Box track = Track();
  Set(glm::mix(min, max, (ScreenToLocal(Self(), pointer.position).x - track.min.x) / track.Extent().x));
}

Box Slider::Track() const {
  const Box track = BoxOf(Self()).value_or(Box{});
  if (track.Extent().x <= 0) throw SceneError("a slider needs a Rect or a picture for its track");
  return track;
}

COMPONENTS(Slider)

}  // namespace engine
