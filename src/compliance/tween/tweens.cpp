/*
 * Finds the alpha or position that a tween works on, and starts such tweens through the shared
 * Begin, whose reset and duration HeadFor relies on.
 */
#include "compliance/tween/tweens.h"

#include "engine/graphics/drawable.h"
#include "engine/ui/canvas.h"

namespace compliance {
namespace {

// The group comes first, so an object with both keeps its drawable's own alpha; null means it has
// neither.
float* AlphaOf(const Object& object) {
  if (auto* group = object.TryGet<CanvasGroup>()) return &group->alpha;
  auto* drawable = object.TryGet<Drawable>();
  return drawable ? &drawable->color.a : nullptr;
}

}  // namespace

AntiTweenAlpha& AntiTweenAlpha::Begin(Object& object, float duration, float alpha) {
  auto& tween = AntiTweener::Begin<AntiTweenAlpha>(object, duration);
  tween.HeadFor(alpha);
  return tween;
}

float AntiTweenAlpha::value() const {
  const float* alpha = AlphaOf(Self());
  return alpha ? *alpha : 1;
}

void AntiTweenAlpha::SetValue(float alpha) {
  if (float* target = AlphaOf(Self())) *target = alpha;
}

AntiTweenPosition& AntiTweenPosition::Begin(Object& object, float duration, Vec3 position,
                                            std::optional<bool> worldSpace) {
  auto& tween = AntiTweener::Begin<AntiTweenPosition>(object, duration);
  // Has to come before HeadFor, which reads the starting position through value() in whichever
  // space this selects.
  tween.worldSpace = worldSpace.value_or(tween.worldSpace);
  tween.HeadFor(position);
  return tween;
}

COMPONENTS(AntiTweenAlpha, AntiTweenPosition)

}  // namespace compliance
