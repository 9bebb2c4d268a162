/*
 * Turns a click into a signal and then a named action, and tints the picture by the pointer's
 * state in every frame.
 */
#include "engine/ui/button.h"

#include "engine/graphics/drawable.h"

namespace engine {
namespace {

constexpr float kHovered = 0.92f;
constexpr float kHeld = 0.78f;
constexpr float kUnusable = 0.55f;

}  // namespace

void Button::Click() {
  if (!interactable) return;
  clicked();
  // A handler of `clicked` may have destroyed the button.
  if (!call.empty() && !IsDestroyed()) Receiver().Call(call);
}

Object& Button::Receiver() const {
  // A set target is the only candidate; without one the search climbs through the parents.
  for (Object* object = &target.Or(Self()); object; object = target ? nullptr : object->TryParent()) {
    if (object->HasAction(call)) return *object;
  }
  throw SceneError("nothing has the action \"{}\" that the button calls", call);
}

void Button::Check() const {
  if (!call.empty()) Receiver();
}

void Button::OnFrame() { Shade(!interactable ? kUnusable : !hovered_ ? 1 : held_ ? kHeld : kHovered); }

void Button::OnDeactivate() {
  held_ = hovered_ = false;
  Shade(1);
}

void Button::Shade(float brightness) {
  if (brightness == brightness_) return;
  // Multiplying by the ratio keeps a colour set by others: going from 0.92 to 0.78 multiplies by
  // about 0.85.
  const float change = brightness / std::exchange(brightness_, brightness);
  if (auto* picture = Self().TryGet<Drawable>()) picture->color *= Color(Vec3(change), 1);
}

COMPONENTS(Button)

}  // namespace engine
