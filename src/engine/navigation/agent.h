#pragma once

#include <optional>

#include "engine/core/object.h"

namespace engine {

/// Walks its object to a destination by the shortest way across the shown walk areas, or straight there
/// when there is none. Switch it on and off with SetEnabled.
struct Agent : Component {
  /// In world units a second.
  float max_speed = 3;
  FIELDS(max_speed)

  /// A point outside stands for the nearest one inside. Does nothing while the agent is switched off.
  void SetDestination(Vec2 point);
  /// Until it arrives, is switched off, or the scene unloads.
  bool HasDestination() const { return destination_.has_value(); }

  void OnCreate() override;
  void OnFixedStep() override;
  void OnDeactivate() override { destination_.reset(); }

 private:
  std::optional<Vec2> destination_;
};

}  // namespace engine
