/*
 * Carries a press from pointer down to release and shows it in the button's look. An accepted
 * press sets held_, then calls OnPress, which may start the repeating routine. Pointer up and
 * deactivation both go through LetGo, which stops that routine before OnRelease.
 */
#include "game/puzzles/button.h"

#include <charconv>

#include "engine/graphics/sprite_renderer.h"

namespace puzzles {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kRepeatSeconds = 0.015f;

}  // namespace

void Look::Show(Object& button, bool pressed) const {
  switch (kind) {
    case kPlain:
      break;
    case kSkin:
      if (button.ChildCount() == 0) break;
      button.Child(0).SetShown(!pressed);
      button.Child(1).SetShown(pressed);
      break;
    case kTint:
      button.Get<SpriteRenderer>().color = pressed ? kGrey : kWhite;
      break;
    case kSwell:
      button.SetLocalScale(Vec2(pressed ? scale : 1));
      break;
  }
}

int NumberIn(const Object& object) {
  const std::string& name = object.Name();
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must be read: "12" gives 12, while "12a" stops early and throws, as does an
  // empty name.
  if (error != std::errc() || end != name.data() + name.size())
    throw SceneError("the name {} is no number", name);
  return number;
}

void Pressable::OnActivate() {
  _name = Self().Name();
  look_.Show(Self(), false);
}

void Pressable::OnPointerDown(const PointerEvent&) {
  if (held_ || !Accepts()) return;
  held_ = true;
  look_.Show(Self(), true);
  OnPress();
}

void Pressable::LetGo() {
  // Cleared before OnRelease, so a further call for the same press does nothing.
  if (!std::exchange(held_, false)) return;
  Stop(&Pressable::_IE);
  look_.Show(Self(), false);
  OnRelease();
}

Routine Pressable::_IE() {
  while (true) {
    co_await Seconds(kRepeatSeconds);
    OnRepeat();
  }
}

}  // namespace puzzles
