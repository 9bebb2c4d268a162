#include "engine/navigation/agent.h"

#include "engine/core/clock.h"
#include "engine/navigation/walk_area.h"
#include "engine/scene/scenes.h"

namespace engine {

void Agent::SetDestination(Vec2 point) {
  if (IsActive()) destination_ = point;
}

void Agent::OnCreate() {
  Shared<Scenes>().unloaded.Add(*this, [this] { destination_.reset(); });
}

// The way is found anew in each step, so it holds when the agent is pushed or the ground changes.
void Agent::OnFixedStep() {
  if (!destination_) return;
  Vec2 position = Self().Position();
  float stride = max_speed * kFixedStep;
  for (const Vec2 point : CurrentWalkMap().FindWay(position, *destination_)) {
    const float distance = Distance(position, point);
    if (distance > stride) return Self().MoveTo(position + Direction(position, point) * stride);
    stride -= distance;
    position = point;
  }
  Self().MoveTo(position);
  destination_.reset();
}

COMPONENTS(Agent)

}  // namespace engine
