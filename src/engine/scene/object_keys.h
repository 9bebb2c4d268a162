#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A shorthand that a subsystem adds to the keys of an object in a scene file, such as `image`.
/// Register one with `AT_PROGRAM_START(AddObjectKey({...}))`.
struct ObjectKey {
  std::string_view key;
  /// Further keys that are allowed beside it.
  std::vector<std::string_view> companions;
  /// Gets the object's whole entry. Parents come first. By then the object has its name (empty if it was
  /// given none) and placement, but not yet its `with` or its children; so links cannot be read here.
  void (*apply)(Object& object, const Node& entry, Reader& reader);
};

void AddObjectKey(ObjectKey key);
const std::vector<ObjectKey>& ObjectKeys();

}  // namespace engine
