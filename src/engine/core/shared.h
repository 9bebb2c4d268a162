#pragma once

#include <cstddef>

namespace engine {
namespace detail {

size_t NewSharedSlot();
void* SharedIn(size_t slot, void* (*make)(), void (*destroy)(void*));

}  // namespace detail

/// The running application's one T, made on first use. It is destroyed after all objects, and before
/// every other that it asked for in its constructor. This is where "static" state lives.
template <class T>
T& Shared() {
  static const size_t slot = detail::NewSharedSlot();
  return *static_cast<T*>(detail::SharedIn(
      slot, []() -> void* { return new T(); }, [](void* shared) { delete static_cast<T*>(shared); }));
}

}  // namespace engine
