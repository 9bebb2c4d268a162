#pragma once

#include <vector>

#include "engine/core/node.h"

namespace engine {

class Object;

/// What reading a value from a data file needs besides the value: whose it is, and where faults go.
struct Reader {
  std::vector<Fault>& faults;
  /// The object that the value belongs to. All the objects and components of its file already exist.
  Object* self = nullptr;

  /// Runs `read`, and notes a SceneError from it as a fault at `node`, so that one run finds them all.
  template <class Read>
  void Try(const Node& node, Read&& read) {
    try {
      read();
    } catch (const DataError& error) {
      faults.push_back(error.fault);
    } catch (const SceneError& error) {
      faults.push_back(node.FaultHere(error.what()));
    }
  }

  /// The object that a link leads to.
  Object& Follow(const Node& link) const;
};

}  // namespace engine
