/*
 * Resizes an object gradually in a coroutine and passes a state and a number on to its Animator.
 */
#include "game/stagecraft/stagecraft.h"

#include "engine/animation/animator.h"

namespace stagecraft {

Routine ScaleOverTime(Link object, Vec2 scale, float seconds) {
  const int steps = static_cast<int>(seconds / 0.02f);
  // The minimum of 1 avoids a division by zero: below 0.02 s there are no steps, and only the
  // final assignment sets the scale.
  const Vec2 step = (scale - Vec2(object->LocalScale())) / static_cast<float>(std::max(steps, 1));
  for (int i = 0; i < steps; ++i) {
    object->SetLocalScale(Vec2(object->LocalScale()) + step);
    co_await Seconds(0.02f);
  }
  object->SetLocalScale(scale);
}

void Animate(Object& object, const std::string& state, int parameter) {
  if (!state.empty()) object.Get<Animator>().Play(state);
  if (parameter >= 0) object.Get<Animator>().SetInt(parameter);
}

}  // namespace stagecraft
