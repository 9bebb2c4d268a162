/*
 * Keeps the registered keys in one function-local list, made at the first call, whatever order
 * registrations come in.
 */
#include "engine/scene/object_keys.h"

namespace engine {
namespace {

std::vector<ObjectKey>& Registry() {
  static std::vector<ObjectKey> keys;
  return keys;
}

}  // namespace

void AddObjectKey(ObjectKey key) { Registry().push_back(std::move(key)); }

const std::vector<ObjectKey>& ObjectKeys() { return Registry(); }

}  // namespace engine
