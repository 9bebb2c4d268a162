/*
 * Keeps both directions of the tree in step: a parent owns its children, and a child holds a plain
 * pointer back. Release detaches an object and hands its ownership to the caller, which must set
 * the new parent_ and insert it. Adopt and SetParent end with RefreshActivity, so hooks run only
 * once those links are in place.
 */
#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Goes depth first: a match inside an earlier sibling wins over a later sibling. An inactive child
// is skipped with all below it, since nothing there can be active.
Object* FindActive(Object& scope, std::string_view name) {
  for (Object& child : scope.Children()) {
    if (!child.IsActive()) continue;
    if (child.Name() == name) return &child;
    if (Object* found = FindActive(child, name)) return found;
  }
  return nullptr;
}

Object* NamedChild(const Object& parent, std::string_view name) {
  for (Object& child : parent.Children()) {
    if (child.Name() == name) return &child;
  }
  return nullptr;
}

// A parent scale of zero cannot be divided out, so the wanted world scale is then used as the
// local one.
float Divide(float a, float b) { return b == 0 ? a : a / b; }

}  // namespace

// Marked here, before the members go, so that links to this object already read as empty while its
// children and components are destroyed.
Object::~Object() { MarkDestroyed(); }

std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  // The roots are nameless, so a top-level object's path starts with its own name and not with a
  // slash.
  return above.empty() ? name_ : above + '/' + name_;
}

Object& Object::Parent() const {
  if (!parent_) throw SceneError("\"{}\" has no parent", name_);
  return *parent_;
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw SceneError("\"{}\" has no child {}", Path(), index);
  return *children_[index];
}

Object& Object::Child(std::string_view path) const {
  Object* child = TryChild(path);
  if (!child) throw SceneError("\"{}\" has no child \"{}\"", Path(), path);
  return *child;
}

Object* Object::TryChild(std::string_view path) const {
  // An object is a place in a tree: being const does not make the rest of the tree so.
  auto* found = const_cast<Object*>(this);
  while (found && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    // Takes the slash along, if there is one: "scale/body" leaves "body", and then nothing. An
    // empty path gives the object itself, and ".." above a root gives null.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name != ".") found = name == ".." ? found->parent_ : NamedChild(*found, name);
  }
  return found;
}

int Object::IndexInParent() const {
  const auto& siblings = Parent().children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetIndexInParent(int index) {
  // Taken first, because Release clears parent_.
  Object& parent = Parent();
  std::unique_ptr<Object> self = Release();
  parent_ = &parent;
  // The count no longer includes this object: among three siblings, index 9 becomes 2, the last
  // place. The active mark is untouched, so no hooks run.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name) { return Adopt(std::make_unique<Object>(std::move(name))); }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.RefreshActivity();
  return adopted;
}

// Needs a parent. The active mark stays as it was, for the caller to settle.
std::unique_ptr<Object> Object::Release() {
  const auto place = parent_->children_.begin() + IndexInParent();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  // Makes a VisitAll that is under way on the parent start over, as the later siblings have moved
  // down by one.
  ++parent_->reorderings_;
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& parent, Keep placement) {
  if (&parent == &Parent()) return;
  // IsWithin counts the object itself, so this also refuses making it its own parent.
  if (parent.IsWithin(*this)) throw SceneError("\"{}\" cannot go below itself", Path());
  // Must come before Release, since both the test and home_ depend on the old parent. Going from
  // the persistent part to the scene remembers that parent; going to a persistent one forgets it.
  if (parent.IsPersistent()) {
    home_ = nullptr;
  } else if (IsPersistent()) {
    home_ = parent_;
  }

  // World values are read under the old parent and applied under the new one. A world scale of 6
  // below a parent scale of 3 becomes a local scale of 2.
  const Vec3 position = Position();
  const float angle = Angle();
  const Vec3 scale = Scale();
  parent.children_.push_back(Release());
  parent_ = &parent;
  if (placement == Keep::kWorld) {
    const Vec3 outer = parent.Scale();
    scale_ = {Divide(scale.x, outer.x), Divide(scale.y, outer.y), Divide(scale.z, outer.z)};
    SetPosition(position);
    SetAngle(angle);
  }
  RefreshActivity();
}

void Object::Persist() { SetParent(PersistentRoot()); }

bool Object::IsPersistent() const { return IsWithin(PersistentRoot()); }

Object& SceneRoot() { return App().GetWorld().Scene(); }

Object& PersistentRoot() { return App().GetWorld().Persistent(); }

Object& NewObject(std::string name) { return SceneRoot().AddChild(std::move(name)); }

Object* TryFind(std::string_view name) {
  const std::string_view first = name.substr(0, name.find('/'));
  Object* found = FindActive(PersistentRoot(), first);
  if (!found) found = FindActive(SceneRoot(), first);
  // Only the first name must belong to an active object; the rest of the path may pass through
  // hidden ones. If that rest leads nowhere the result is null, and no other object of the first
  // name is tried.
  return found && first != name ? found->TryChild(name.substr(first.size() + 1)) : found;
}

void CheckNamedInTree(const Object& within, std::string_view name) {
  Object* top = const_cast<Object*>(&within);
  while (top->TryParent()) top = top->TryParent();
  bool found = false;
  top->Walk([&](const Object& each) { found |= each.Name() == name; });
  if (!found) throw SceneError("there is no \"{}\" for it to find", name);
}

Object& Find(std::string_view name) {
  Object* found = TryFind(name);
  if (!found) throw SceneError("no shown object is called \"{}\"", name);
  return *found;
}

}  // namespace engine
