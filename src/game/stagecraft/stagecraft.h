#pragma once

#include "game/state/game_manager.h"

// What every scene component starts from, and the small verbs that they share.

namespace stagecraft {

using namespace state;

/// Shows an object that scene data may have left out.
inline void ShowIfSet(const Link& object) {
  if (object) object->Show();
}

inline void HideIfSet(const Link& object) {
  if (object) object->Hide();
}

inline void HideChildren(const Object& parent) {
  for (Object& child : parent.Children()) child.Hide();
}

/// Shows one child and hides the others; all of them for an index that is not there.
inline void ShowOnlyChild(const Object& parent, int index) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetShown(i == index);
}

/// For a Check: code that counts on one child of `parent` for each of `count` things, named by `what`.
inline void CheckChildCount(const Object& parent, int count, std::string_view what) {
  if (parent.ChildCount() == count) return;
  throw SceneError("\"{}\" has {} children for {} {}", parent.Name(), parent.ChildCount(), count, what);
}

/// The next free member of a pool, or null when all are in use.
inline Object* FirstInactiveChild(const Object& pool) {
  for (Object& child : pool.Children()) {
    if (!child.IsActive()) return &child;
  }
  return nullptr;
}

/// Mirrors a prop, which is drawn facing left, and keeps its size.
inline void FaceByScale(Object& object, bool right) {
  const Vec3 scale = object.LocalScale();
  object.SetLocalScale(Vec2(right ? -std::abs(scale.x) : std::abs(scale.x), scale.y));
}

/// Grows or shrinks an object to a local scale, in steps of 0.02 s.
Routine ScaleOverTime(Link object, Vec2 scale, float seconds);

/// Plays a state unless it is empty, and sets the parameter "int" unless that is negative.
void Animate(Object& object, const std::string& state, int parameter);

}  // namespace stagecraft
