#include "engine/physics/contacts.h"

namespace engine {

void Contacts::Note(const Presence& a, const Presence& b) {
  if (b.serial < a.serial) return Note(b, a);
  now_.try_emplace({a.serial, b.serial, a.IsTrigger() || b.IsTrigger()},
                   Pair{{a.collider, a.OwningBody()}, {b.collider, b.OwningBody()}});
}

void Contacts::Announce() {
  using Listener = ContactListener;
  const std::map<Key, Pair> previous = std::exchange(before_, {});
  const std::map<Key, Pair> current = std::exchange(now_, {});
  for (const auto& [key, pair] : previous) {
    if (!current.contains(key))
      Tell(pair, key.trigger ? &Listener::OnTriggerExit : &Listener::OnCollisionExit);
  }
  for (const auto& [key, pair] : current) {
    // A bullet that hides itself at the first target does not go on to hit a second in the same step.
    const auto is_there = [](const Party& party) { return party.collider && party.collider->IsActive(); };
    if (!previous.contains(key)) {
      if (!is_there(pair.first) || !is_there(pair.second)) continue;
      Tell(pair, key.trigger ? &Listener::OnTriggerEnter : &Listener::OnCollisionEnter);
    }
    before_.emplace(key, pair);
    if (!is_there(pair.first) || !is_there(pair.second)) continue;
    Tell(pair, key.trigger ? &Listener::OnTriggerStay : &Listener::OnCollisionStay);
  }
}

void Contacts::Tell(const Pair& pair, Callback callback) {
  if (!pair.first.collider || !pair.second.collider) return;
  // What a listener destroys stays in memory until the frame ends, so the second party still hears of it.
  Collider &first = *pair.first.collider, &second = *pair.second.collider;
  const auto tell = [callback](Collider& own, const Ref<Body>& body, Collider& other) {
    const auto call = [&](ContactListener& listener) { (listener.*callback)(other); };
    own.Self().Tell<ContactListener>(call);
    if (body && &body->Self() != &own.Self()) body->Self().Tell<ContactListener>(call);
  };
  tell(first, pair.first.body, second);
  tell(second, pair.second.body, first);
}

}  // namespace engine
