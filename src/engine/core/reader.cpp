/*
 * Resolves links written in data files. Follow picks a starting object from the link's first
 * character and leaves the remaining path to TryChild.
 */
#include "engine/core/reader.h"

#include "engine/core/object.h"

namespace engine {
namespace {

/// The object called `name` that is nearest to `start`: the shallowest in its subtree, else in its
/// parent's, and so on outwards.
Object* FindNearest(Object& start, std::string_view name, const Node& link) {
  for (Object* scope = &start; scope; scope = scope->TryParent()) {
    for (std::vector<Object*> level{scope}; !level.empty();) {
      Object* found = nullptr;
      std::vector<Object*> deeper;
      for (Object* object : level) {
        // The exchange gives null for the first match and the earlier match for a second one, so
        // only two on the same level are ambiguous.
        if (object->Name() == name && std::exchange(found, object)) {
          link.Fail("\"{}\" could mean more than one object", link.text);
        }
        for (Object& child : object->Children()) deeper.push_back(&child);
      }
      if (found) return found;
      level = std::move(deeper);
    }
  }
  return nullptr;
}

}  // namespace

Object& Reader::Follow(const Node& link) const {
  std::string_view path = link.Text();
  // The object the link was written on takes precedence over the reader's own.
  Object* found = link.written_on ? link.written_on : self;
  if (found && path.starts_with('~')) {
    // For "~scale/body" the nearest "scale" is sought, and "body" is then followed from it.
    const std::string_view first = path.substr(0, path.find('/'));
    found = FindNearest(*found, first.substr(1), link);
    path.remove_prefix(std::min(first.size() + 1, path.size()));
  } else if (found && path.starts_with('/')) {
    while (found->TryParent()) found = found->TryParent();
    path.remove_prefix(1);
  }
  if (found) found = found->TryChild(path);
  if (!found) link.Fail("the link \"{}\" leads to nothing", link.text);
  return *found;
}

}  // namespace engine
