#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/math.h"

namespace engine {

/// A list of owned things, read as references. It is walked by index, so it may change on the way.
template <class T>
class OwnedRange {
 public:
  using Owners = std::vector<std::unique_ptr<T>>;
  struct End {};
  struct Iterator {
    const Owners* owners;
    size_t index;
    T& operator*() const { return *(*owners)[index]; }
    void operator++() { ++index; }
    bool operator==(End) const { return index >= owners->size(); }
  };

  explicit OwnedRange(const Owners& owners) : owners_(&owners) {}
  Iterator begin() const { return {owners_, 0}; }
  End end() const { return {}; }

 private:
  const Owners* owners_;
};

/// A named place in the tree of a scene, with components on it.
///
/// What must be there is asked for plainly (`Child`, `Get`, `Parent`) and is a SceneError when it is not;
/// the `Try` forms give null.
class Object final : public Referent {
 public:
  explicit Object(std::string name = {}) : name_(std::move(name)) {}
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// The names from the top of the tree down to this one.
  std::string Path() const;

  // Showing. Hooks run inside these calls: parents first when showing, children first when hiding.

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool shown);
  /// Its own switch, whatever its parents' say.
  bool IsShown() const { return shown_; }
  /// Shown, as is everything above it.
  bool IsActive() const { return active_; }
  /// Hides it and takes it out of the tree. Links to it and to all below it become empty.
  void Destroy();

  // The tree.

  /// Above the top-level objects stand the world's two nameless roots.
  Object& Parent() const;
  Object* TryParent() const { return parent_; }
  OwnedRange<Object> Children() const { return OwnedRange(children_); }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const;
  /// Follows a path such as "scale/body" or "../close", through hidden objects too.
  Object& Child(std::string_view path) const;
  Object* TryChild(std::string_view path) const;
  int IndexInParent() const;
  void SetIndexInParent(int index);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;

  /// A new, empty last child.
  Object& AddChild(std::string name);
  /// Makes a loose object the last child, with its local placement. Its hooks run if it becomes active.
  Object& Adopt(std::unique_ptr<Object> child);
  enum class Keep { kWorld, kLocal };
  void SetParent(Object& parent, Keep placement = Keep::kWorld);
  /// Moves it to the top of the part of the world that outlives scene changes.
  void Persist();
  bool IsPersistent() const;
  /// A loose copy with the current field values, whose links point into the copy where they can, and whose
  /// components have found their parts in it.
  std::unique_ptr<Object> Copy() const;

  /// Calls `visit(Object&)` on this object and all below it, hidden ones too, parents first.
  template <class Visit>
  void Walk(Visit&& visit) {
    visit(*this);
    for (Object& child : Children()) child.Walk(visit);
  }

  // Placement. Angles are degrees anticlockwise, and read back within [0, 360).

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  /// Keeps its depth.
  void SetLocalPosition(Vec2 position) { position_ = {position, position_.z}; }
  float LocalAngle() const { return angle_; }
  void SetLocalAngle(float degrees) { angle_ = WrapAngle(degrees); }
  void Turn(float degrees) { SetLocalAngle(angle_ + degrees); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  /// Keeps the scale of its depth.
  void SetLocalScale(Vec2 scale) { scale_ = {scale, scale_.z}; }

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  /// Sets the world position's x and y, and keeps its depth.
  void MoveTo(Vec2 position);
  /// Sets the world position's z alone.
  void SetDepth(float z);
  float Angle() const;
  void SetAngle(float degrees);
  /// The product of the local scales from the top down.
  Vec3 Scale() const;
  Transform ToParent() const { return Transform::Of(position_, angle_, scale_); }
  Transform ToWorld() const;

  // Components. `T` may be a base class or a mix-in.

  OwnedRange<Component> Components() const { return OwnedRange(components_); }

  template <class T>
  T* TryGet() const {
    for (Component& component : Components()) {
      if (T* found = dynamic_cast<T*>(&component)) return found;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    if (!found) FailMissing(TypeName<T>());
    return *found;
  }

  /// The nearest one at or above this object.
  template <class T>
  T* TryGetAbove() const {
    T* found = TryGet<T>();
    return found || !parent_ ? found : parent_->TryGetAbove<T>();
  }

  /// Adds a component, which is activated at once on an active object; `prepare(T&)` comes before that.
  template <class T, class Prepare>
  T& Add(Prepare&& prepare) {
    T& added = static_cast<T&>(Attach(TypeOf<T>()));
    prepare(added);
    added.SetEnabled(added.IsEnabled());
    return added;
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }
  template <class T>
  T& GetOrAdd() {
    T* found = TryGet<T>();
    return found ? *found : Add<T>();
  }
  /// Adds a component without activating it, for building loose objects.
  Component& Attach(const ComponentType& type);

  /// Calls `visit(T&)` on every such component on this object and below it, hidden ones too.
  template <class T, class Visit>
  void ForEach(Visit&& visit) {
    Walk([&](Object& object) {
      for (Component& component : object.Components()) {
        if (T* found = dynamic_cast<T*>(&component)) visit(*found);
      }
    });
  }

  /// Calls `tell(Listener&)`, guarded, on each active component that is one. Says whether there was any.
  template <class Listener, class Message>
  bool Tell(Message&& tell) {
    bool heard = false;
    for (Component& component : Components()) {
      auto* listener = component.IsActive() ? dynamic_cast<Listener*>(&component) : nullptr;
      if (!listener) continue;
      heard = true;
      component.Guard([&] { tell(*listener); });
    }
    return heard;
  }

  /// Calls an action (see ACTIONS) on each component that has it. A SceneError if none has.
  void Call(std::string_view action);
  bool HasAction(std::string_view action) const;

 private:
  friend class Component;
  friend class World;

  [[noreturn]] void FailMissing(std::string_view component) const;
  void RefreshActivity();
  void MarkActive(bool active);
  void RunActivateHooks();
  void RunDeactivateHooks();
  void Finish();
  void Discard(Component& component);
  std::unique_ptr<Object> Release();

  Vec3 position_{0};
  float angle_ = 0;
  Vec3 scale_{1};
  bool shown_ = true;
  bool active_ = false;
  bool dying_ = false;
  /// Counts the changes that move children or components to other indexes.
  unsigned reorderings_ = 0;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  std::string name_;
  std::string tag_;
  /// Where a persistent object came from, while it is lent to the scene.
  Link home_;
};

/// A link to an object, or to the component of type T on an object, which must then be there.
template <class T>
struct FieldCodec<Ref<T>> {
  static std::string Name() {
    return std::same_as<T, Object> ? "link" : "link to " + std::string(TypeName<T>());
  }
  static void Read(Ref<T>& link, const Node& node, Reader& reader) {
    if constexpr (std::same_as<T, Object>) {
      link = reader.Follow(node);
    } else {
      link = reader.Follow(node).template Get<T>();
    }
  }
  static void Relink(Ref<T>& link, const CopyMap& map) {
    link = static_cast<T*>(map.Counterpart(link.get()));
  }
};

/// A new, empty object at the top of the current scene.
Object& NewObject(std::string name);

/// The first active object of that name; a path may follow it ("Canvas/bag"). Persistent ones come first.
Object& Find(std::string_view name);
Object* TryFind(std::string_view name);
/// For the check of a component that finds an object by name at run time: that such an object stands, shown
/// or hidden, in the tree that `within` belongs to; a SceneError if none does.
void CheckNamedInTree(const Object& within, std::string_view name);

/// The parent of the current scene's top-level objects.
Object& SceneRoot();
/// The parent of the top-level objects that outlive scene changes.
Object& PersistentRoot();

/// Every active component of a type.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (Object* root : {&PersistentRoot(), &SceneRoot()}) {
    root->ForEach<T>([&](T& component) {
      if (component.IsActive()) found.push_back(&component);
    });
  }
  return found;
}

}  // namespace engine
