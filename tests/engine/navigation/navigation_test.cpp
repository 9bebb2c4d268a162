/*
 * Checks path finding on walk maps, the agents that follow those paths, and the walk area's edge
 * as a wall for bodies. The map is first asked directly, with lengths worked out by hand. Then
 * FindWay serves as the measure for an agent: the length of the way tells how many frames the walk
 * may take, and its last point where it must end.
 */
#include <random>

#include "engine/navigation/agent.h"
#include "engine/navigation/walk_area.h"
#include "engine/physics/physics.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing_support::Stage;

Polygon Box(float left, float bottom, float right, float top) {
  // Counter-clockwise from the bottom left.
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

float Length(Vec2 from, const std::vector<Vec2>& way) {
  float length = 0;
  // The exchange hands over the previous point and moves `from` on, so the stretch from the start
  // to the first point counts too.
  for (const Vec2 point : way) length += Distance(std::exchange(from, point), point);
  return length;
}

TEST(WalkMaps, GiveTheShortestWayToTheNearestReachablePoint) {
  // The second hole is taller than the outline and cuts it in two at x = 15 to 16. The second area
  // overlaps the top edge and so joins on.
  const WalkMap map({{Box(0, 0, 20, 10), {Box(3, 1, 7, 8), Box(15, -1, 16, 11)}}, {Box(9, 9, 10, 14)}});
  const struct {
    const char* what;
    Vec2 from, to, end;
    // Round the hole, the way dips under it through (3, 1) and (7, 1): √18 + 4 + √18, about 12.5,
    // against 14 over the top. Onto the joined area, it turns at the corner (10, 10): 5 there and
    // 4 up. Across the gap, it stops at x = 15, though the target itself is on walkable ground.
    float length;
  } kCases[] = {
      {"straight", {1, 1}, {1, 9}, {1, 9}, 8},
      {"round the hole", {0, 4}, {10, 4}, {10, 4}, 2 * std::sqrt(18.f) + 4},
      {"into the hole", {1, 4}, {3.5f, 4}, {3, 4}, 2},
      {"from outside", {-2, 9}, {2, 9}, {2, 9}, 4},
      {"onto a joined area", {13, 6}, {10, 20}, {10, 14}, 5 + 4},
      {"across a gap", {12, 5}, {18, 5}, {15, 5}, 3},
  };
  for (const auto& [what, from, to, end, length] : kCases) {
    const std::vector<Vec2> way = map.FindWay(from, to);
    EXPECT_LT(Distance(way.back(), end), 0.03) << what;
    EXPECT_NEAR(Length(from, way), length, 0.06) << what;
  }
}

TEST(Agents, ArriveAtTheirSpeedWithoutEverLeavingRaggedGround) {
  Stage stage;
  stage.Open(R"(
- {name: boy, with: [Agent: {max_speed: 6}]}
- at: [0.3, 0.1]
  angle: 7
  scale: [-1, 1]
  with:
    - WalkArea:
        outline: [[-8, -4], [0, -4], [0.1, -0.5], [0.2, -4], [8, -4], [8, 4], [3, 4], [2, 0], [1, 4], [-8, 4]]
        holes: [[[-6, -2], [-2, -2], [-2, 3], [-3, 3], [-3, -1], [-6, 2]], [[4, -1], [7.9, 0], [4, 1]]])");
  Object& boy = stage["boy"];
  Agent& agent = boy.Get<Agent>();
  // A fixed seed repeats the same trips in each run.
  std::mt19937 chance(1);
  std::uniform_real_distribution<float> anywhere(-10, 10);
  for (int trip = 0; trip < 60; ++trip) {
    const Vec2 target{anywhere(chance), anywhere(chance) / 2};
    const std::vector<Vec2> way = CurrentWalkMap().FindWay(boy.Position(), target);
    // Speed 6 at 60 frames a second is 0.1 a frame, so a way of 3.2 is due in 32 frames. It is
    // measured before the boy moves.
    const float frames_due = Length(boy.Position(), way) * 10;
    agent.SetDestination(target);
    int frames = 0;
    // The cap makes a stuck agent fail the test instead of hanging it.
    for (; agent.HasDestination() && frames < 1000; ++frames) {
      stage.Frames();
      ASSERT_TRUE(CurrentWalkMap().Contains(boy.Position())) << trip;
    }
    EXPECT_NEAR(frames, frames_due, 1.1) << trip;
    EXPECT_LT(Distance(boy.Position(), way.back()), 0.001) << trip;
  }
}

TEST(Agents, DropTheirDestinationWhenSwitchedOffOrTheSceneUnloads) {
  Stage stage;
  stage.Open("[{name: boy, with: [Agent: {max_speed: 1}]}]");
  Object& boy = stage["boy"];
  // Keeps the boy alive when the next Open unloads his scene.
  boy.Persist();
  Agent& agent = boy.Get<Agent>();
  agent.SetDestination({9, 0});
  stage.Run(1);
  agent.SetEnabled(false);
  agent.SetEnabled(true);
  stage.Run(1);
  agent.SetDestination({9, 0});
  stage.Open("[]");
  stage.Run(1);
  // Only the first second of walking counts; a destination that outlived either event would have
  // carried him on to 2.
  EXPECT_NEAR(boy.Position().x, 1, 0.001);
}

TEST(WalkAreas, AreAWallToSlideAlongUnlessTheColliderIsParkedOrATrigger) {
  const struct {
    const char* collider;
    // Velocity (4, 1) for a second leads to (4, 1). The wall holds x at 2, the edge itself, so it
    // is the boy's position that is stopped and not the circle's rim, and y still slides to 1.
    Vec2 end;
  } kCases[] = {{"{}", {2, 1}}, {"{offset: [0, 100]}", {4, 1}}, {"{trigger: true}", {4, 1}}};
  for (const auto& [collider, end] : kCases) {
    Stage stage;
    stage.Open(fmt::format(R"(
- with: [WalkArea: {{outline: [[-2, -2], [2, -2], [2, 2], [-2, 2]]}}]
- name: boy
  with: [Agent: {{enabled: false}}, Body: {{gravity_scale: 0, velocity: [4, 1]}}, CircleCollider: {}])",
                           collider));
    stage.Run(1);
    EXPECT_LT(Distance(stage["boy"].Position(), end), 0.02) << collider;
  }
}

}  // namespace
}  // namespace engine
