#pragma once

#include <compare>
#include <map>

#include "engine/physics/contact_listener.h"
#include "engine/physics/presence.h"

namespace engine {

/// Remembers who touches whom, and tells the listeners what has changed.
class Contacts {
 public:
  /// Notes that two colliders touch in this step. Once is enough, and more does no harm.
  void Note(const Presence& a, const Presence& b);

  /// Ends the step: first the exits, then the rest, each in the order in which the colliders were shown.
  void Announce();

 private:
  struct Key {
    int first, second;
    bool trigger;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 sees a literal 0 in the defaulted comparison.
    auto operator<=>(const Key&) const = default;
  };
  struct Party {
    Ref<Collider> collider;
    Ref<Body> body;
  };
  struct Pair {
    Party first, second;
  };
  using Callback = void (ContactListener::*)(Collider&);

  static void Tell(const Pair& pair, Callback callback);

  std::map<Key, Pair> before_, now_;
};

}  // namespace engine
