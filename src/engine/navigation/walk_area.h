#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/navigation/walk_map.h"

namespace engine {

/// Ground for agents, in its object's own space. All the shown ones join into one.
///
/// Its border also stops an agent that is moved by velocity or by a push, switched on or not. It holds the
/// centre of the agent's collider, so one whose collider is a trigger or is parked elsewhere passes.
struct WalkArea : Component {
  Polygon outline;
  std::vector<Polygon> holes;
  FIELDS(outline, holes)

  void OnActivate() override;
  void OnDeactivate() override;
  void Check() const override;
};

/// The ground that the shown walk areas make up. Good until the next call.
const WalkMap& CurrentWalkMap();

}  // namespace engine
