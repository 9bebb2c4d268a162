#pragma once

#include <concepts>
#include <memory>

namespace engine {

[[noreturn]] void ThrowEmptyLink();

/// Something that a Ref can point to.
class Referent {
 public:
  Referent() = default;
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  bool IsDestroyed() const { return destroyed_; }

 protected:
  ~Referent() { MarkDestroyed(); }

  /// From now on every Ref to this reads as empty.
  void MarkDestroyed() {
    destroyed_ = true;
    if (alive_) *alive_ = false;
  }

 private:
  template <class>
  friend class Ref;

  const std::shared_ptr<bool>& Lifeline() const;

  mutable std::shared_ptr<bool> alive_;
  bool destroyed_ = false;
};

/// Points to an object or a component, and never dangles: once the target is destroyed it reads as empty.
/// Using an empty one is a SceneError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Referent*>(target)->Lifeline();
  }

  /// The target, or null.
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowEmptyLink();
    return *target_;
  }

  /// The target, or `fallback` when there is none.
  T& Or(T& fallback) const {
    T* target = get();
    return target ? *target : fallback;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

class Object;
using Link = Ref<Object>;

}  // namespace engine
