#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

// Showing and hiding take two passes. The first marks the whole subtree, so that a hook finds its
// surroundings as they will be. The second brings each component into line with its object's mark as it
// stands by then, so a hook may show or hide anything, its own object included.

namespace engine {
namespace {

/// Visits every entry although visits may reorder the list. It then starts over, so they must be harmless
/// to repeat.
template <class T>
void VisitAll(const std::vector<std::unique_ptr<T>>& list, const unsigned& reorderings, auto visit) {
  for (size_t i = 0; i < list.size();) {
    const unsigned before = reorderings;
    visit(*list[i]);
    i = reorderings == before ? i + 1 : 0;
  }
}

}  // namespace

void Object::SetShown(bool shown) {
  if (shown_ == shown) return;
  if (shown && (dying_ || !World::Nesting(*this).IsAllowed())) return;
  shown_ = shown;
  RefreshActivity();
}

void Object::RefreshActivity() {
  const bool active = shown_ && parent_ && parent_->active_;
  if (active == active_) return;
  const World::Nesting nesting(*this);
  MarkActive(active);
  if (active) {
    RunActivateHooks();
  } else {
    RunDeactivateHooks();
  }
}

void Object::MarkActive(bool active) {
  active_ = active;
  for (const auto& child : children_) {
    if (child->shown_) child->MarkActive(active);
  }
}

void Object::RunActivateHooks() {
  VisitAll(components_, reorderings_, [](Component& component) { component.Activate(); });
  VisitAll(children_, reorderings_, [](Object& child) {
    if (child.active_) child.RunActivateHooks();
  });
}

void Object::RunDeactivateHooks() {
  // Hidden children too: a hook may have hidden one whose turn had not come yet.
  VisitAll(children_, reorderings_, [](Object& child) {
    if (!child.active_) child.RunDeactivateHooks();
  });
  VisitAll(components_, reorderings_, [this](Component& component) {
    if (active_) return;
    if (!component.tasks_.empty()) component.StopAllRoutines();
    component.Deactivate();
  });
}

void Object::Destroy() {
  if (!parent_ || std::exchange(dying_, true)) return;
  Hide();
  Finish();
  App().GetWorld().Bury(Release());
}

void Object::Finish() {
  dying_ = true;
  VisitAll(children_, reorderings_, [](Object& child) { child.Finish(); });
  VisitAll(components_, reorderings_, [](Component& component) {
    component.Deactivate();
    component.Finish();
  });
  MarkDestroyed();
}

Component& Object::Attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  component.self_ = this;
  component.type_ = &type;
  return component;
}

void Object::Discard(Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  if (place == components_.end()) return;
  App().GetWorld().Bury(std::move(*place));
  components_.erase(place);
  ++reorderings_;
}

void Object::FailMissing(std::string_view component) const {
  throw SceneError("\"{}\" has no {}", Path(), component);
}

bool Object::HasAction(std::string_view action) const {
  return std::ranges::any_of(components_, [&](const auto& c) { return c->Type().Actions().Find(action); });
}

void Object::Call(std::string_view action) {
  if (!HasAction(action)) throw SceneError("\"{}\" has no action \"{}\"", Path(), action);
  for (Component& component : Components()) {
    const ActionList actions = component.Type().Actions();
    if (const Action* found = actions.Find(action)) component.Guard([&] { found->call(component); });
  }
}

}  // namespace engine
