#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A list of callbacks, called in the order in which they were added. A callback may add and remove others.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = int;

  Id Add(Callback callback) {
    slots_.push_back(std::make_shared<Slot>(Slot{++last_id_, std::move(callback)}));
    return last_id_;
  }

  /// Adds a callback that falls silent when `owner`, an object or a component, is destroyed.
  template <std::derived_from<Referent> Owner>
  Id Add(Owner& owner, Callback callback) {
    return Add([owner = Ref<Owner>(owner), callback = std::move(callback)](Args... args) {
      if (owner) callback(args...);
    });
  }

  void Remove(Id id) {
    std::erase_if(slots_, [id](const auto& slot) { return slot->id == id; });
  }
  void Clear() { slots_.clear(); }
  bool IsEmpty() const { return slots_.empty(); }

  void operator()(Args... args) const {
    const Id newest = last_id_;
    for (auto slot = After(0); slot && slot->id <= newest; slot = After(slot->id)) slot->callback(args...);
  }

 private:
  struct Slot {
    Id id;
    Callback callback;
  };

  std::shared_ptr<Slot> After(Id id) const {
    for (const auto& slot : slots_) {
      if (slot->id > id) return slot;
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  Id last_id_ = 0;
};

}  // namespace engine
