/*
 * Plays small scenes and compares the bodies, contacts and queries with values worked out by hand.
 * Feeler, placed on objects in the scenes, writes down what the contact callbacks report; Felt
 * runs one frame and empties that list, so each check sees only what is new. Many numbers rest on
 * the default shapes, a circle of radius 0.5 and a box of side 1.
 */
#include "engine/physics/physics.h"

#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Stage;

/// Notes "+name" when a trigger is entered and "-name" when it is left; collisions get a "!" too.
struct Feeler : Component, ContactListener {
  bool hides_on_entry = false;
  // Lets a scene set the flag by name.
  FIELDS(hides_on_entry)
  std::vector<std::string> felt;
  int stays = 0;

  void OnTriggerEnter(Collider& other) override {
    felt.push_back("+" + other.Self().Name());
    // Hides in the middle of the contact callbacks, which is what the bullet test relies on.
    if (hides_on_entry) Self().Hide();
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { felt.push_back("-" + other.Self().Name()); }
  void OnCollisionEnter(Collider& other) override { felt.push_back("!+" + other.Self().Name()); }
  void OnCollisionStay(Collider&) override { ++stays; }
  void OnCollisionExit(Collider& other) override { felt.push_back("!-" + other.Self().Name()); }
};

/// Runs a frame, and gives what the object has felt since it was last asked.
std::vector<std::string> Felt(Stage& stage, std::string_view path) {
  stage.Frames();
  // Only this object's list is emptied. Another's keeps growing through the same frames until it
  // is asked for.
  return std::exchange(stage[path].Get<Feeler>().felt, {});
}

TEST(Triggers, FireForAnyPairWithABody) {
  // One body in the pair is enough, even a kinematic one, but two bare colliders never meet, nor
  // do two objects in different spaces.
  const struct {
    const char* visitor;
    bool fires;
  } kCases[] = {
      {"[CircleCollider, Body: {gravity_scale: 0}]", true},
      {"[CircleCollider, Body: {kinematic: true}]", true},
      {"[CircleCollider: {trigger: true}, Body: {kinematic: true}]", true},
      {"[CircleCollider]", false},
      {"[CircleCollider, Body: {kinematic: true}, PhysicsSpace]", false},
  };
  for (const auto& [visitor, fires] : kCases) {
    Stage stage;
    stage.Open(fmt::format("[{{name: door, with: [BoxCollider: {{trigger: true}}, Feeler]}}, {{with: {}}}]",
                           visitor));
    stage.Frames(3);
    const Feeler& door = stage["door"].Get<Feeler>();
    EXPECT_EQ(door.felt.size(), fires ? 1 : 0) << visitor;
    // Three stays in three frames: the frame of entry counts as a stay too.
    EXPECT_EQ(door.stays, fires ? 3 : 0) << visitor;
  }
}

TEST(Triggers, FollowParkingHidingAndMirroringAroundOneWhoStandsStill) {
  Stage stage;
  stage.Open(R"(
- name: boy
  at: [2, 0]
  with: [Body: {gravity_scale: 0}, Feeler]
  children: [{name: feet, with: [CircleCollider, Feeler]}]
- {name: door, with: [BoxCollider: {trigger: true, offset: [2, 100]}]})");
  Object& door = stage["door"];
  // The door's shape is parked 100 units up, so the boy rests untouched until the offset changes.
  stage.Run(2);
  door.Get<Collider>().offset = {2, 0};
  // The contact is told both to the object with the body and to its child with the collider.
  EXPECT_THAT(Felt(stage, "boy"), ElementsAre("+door"));
  EXPECT_THAT(Felt(stage, "boy/feet"), ElementsAre("+door"));

  door.Get<Collider>().offset = {2.1f, 0};
  EXPECT_THAT(Felt(stage, "boy"), IsEmpty()) << "a shape that changes in place is not entered anew";
  // Hidden and shown again between two frames, the door is still left and entered anew, in that
  // order.
  door.Hide();
  door.Show();
  EXPECT_THAT(Felt(stage, "boy"), ElementsAre("-door", "+door"));
  // Mirroring takes the offset from 2.1 to -2.1, away from the boy at 2. He then meets it again at
  // -2.
  door.SetLocalScale(Vec2(-1, 1));
  EXPECT_THAT(Felt(stage, "boy"), ElementsAre("-door"));
  stage["boy"].MoveTo({-2, 0});
  EXPECT_THAT(Felt(stage, "boy"), ElementsAre("+door"));
  // Unlike hiding, destroying the door reports no exit.
  door.Destroy();
  EXPECT_THAT(Felt(stage, "boy"), IsEmpty());
}

TEST(Triggers, ABulletThatHidesItselfHitsOneTarget) {
  Stage stage;
  stage.Open(R"(
- {name: bullet, with: [CircleCollider: {trigger: true}, Body: {kinematic: true}, Feeler: {hides_on_entry: true}]}
- {each: {n: 1..2}, name: zombie$(n), with: [BoxCollider, Feeler]})");
  // All three overlap from the start. The bullet hides on entering zombie1, so zombie2 must not be
  // told of it, though both contacts were due in the same frame.
  stage.Frames();
  EXPECT_THAT(Felt(stage, "zombie1"), ElementsAre("+bullet", "-bullet"));
  EXPECT_THAT(Felt(stage, "zombie2"), IsEmpty());
}

TEST(Bodies, LandInAConcaveFloorJumpAndFallThroughAsTriggers) {
  Stage stage;
  stage.Open(R"(
- {name: cat, at: [0, 2, -3], with: [CircleCollider, Body: {freeze_rotation: true}, Feeler]}
- {name: pit, with: [PolygonCollider: {points: [[-3, -1], [3, -1], [3, 5], [2, 5], [2, 0], [-2, 0], [-2, 5], [-3, 5]]}]})");
  Object& cat = stage["cat"];
  stage.Run(1);
  // The cat lies on the inner floor at y = 0, its centre one radius up. A floor filled out to its
  // convex hull would not let it down there.
  EXPECT_NEAR(cat.Position().y, 0.5, 0.02);
  EXPECT_EQ(cat.Position().z, -3);
  // Turning the cat round must not end and renew the contact, so its landing is all it has felt.
  cat.SetLocalScale(Vec2(-1, 1));
  EXPECT_THAT(Felt(stage, "cat"), ElementsAre("!+pit"));

  cat.Get<Body>().velocity.y = 5;
  stage.Run(0.5f);
  // The top of a jump at speed 5 is 25 / 19.62, about 1.27, and comes after 0.51 s, so half a
  // second ends almost there.
  EXPECT_NEAR(cat.Position().y, 0.5 + 5 * 5 / (2 * 9.81), 0.06);
  stage.Run(1);
  EXPECT_THAT(Felt(stage, "cat"), ElementsAre("!-pit", "!+pit"));

  // A trigger is no longer held up. Below -2 the cat is clear of the pit, whose underside is at
  // -1.
  cat.Get<Collider>().trigger = true;
  stage.Run(1);
  EXPECT_LT(cat.Position().y, -2);
}

TEST(Bodies, FeelDragFrictionBounceAndTorque) {
  Stage stage;
  stage.Open(R"(
- {name: floor, at: [0, -1], with: [BoxCollider: {size: [100, 1]}]}
- {name: rough, at: [10, 0], with: [BoxCollider, Body: {velocity: [2, 0]}]}
- {name: icy, at: [20, 0], with: [BoxCollider: {friction: 0}, Body: {velocity: [2, 0]}]}
- {name: ball, at: [30, 2], with: [CircleCollider: {bounce: 1}, Body: {gravity_scale: 0, velocity: [0, -4]}]}
- {name: car, with: [Body: {gravity_scale: 0, drag: 1, velocity: [3, 0]}]}
- {name: shell, with: [Body: {gravity_scale: 0, angular_drag: 0}]})");
  // Applied for a single step: -60 over a sixtieth of a second gives -1 radian a second, for an
  // inertia of 1. A second later that is 57.3 degrees clockwise, which Angle counts from 360 down.
  stage["shell"].Get<Body>().AddTorque(-60);
  stage.Run(1);
  EXPECT_NEAR(stage["rough"].Get<Body>().velocity.x, 0, 0.01);
  // The floor has friction of its own, yet a zero on one side is enough to let the box slide.
  EXPECT_NEAR(stage["icy"].Get<Body>().velocity.x, 2, 0.01);
  // The ball has 2 units to fall at speed 4, so it bounces after half a second and rises as fast
  // as it came.
  EXPECT_NEAR(stage["ball"].Get<Body>().velocity.y, 4, 0.01);
  // Drag 1 for one second divides the speed by e.
  EXPECT_NEAR(stage["car"].Get<Body>().velocity.x, 3 / 2.718, 0.02);
  EXPECT_NEAR(stage["shell"].Angle(), 360 - 57.3, 0.1);
}

TEST(Bodies, ComeAndGoAtRunTimeAndRideOnOneAnother) {
  Stage stage;
  stage.Open(R"(
- name: cart
  scale: [-2, 2]
  with: [BoxCollider: {trigger: true}]
  children: [{name: rider, with: [Body: {kinematic: true, velocity: [0, 1]}]}]
- {name: post, at: [3, 0], with: [BoxCollider, Feeler]})");
  Body& body = stage["cart"].Add<Body>();
  body.gravity_scale = 0;
  body.velocity = {3, 0};
  stage.Run(1);
  // The rider is carried along 3 by the cart and rises 1 by itself. The cart's scale of 2 does not
  // stretch that velocity.
  EXPECT_LT(Distance(stage["cart/rider"].Position(), {3, 1}), 0.001);
  EXPECT_THAT(stage["post"].Get<Feeler>().felt, ElementsAre("+cart"));

  body.Destroy();
  stage.Run(1);
  EXPECT_NEAR(stage["cart"].Position().x, 3, 0.001);
  // The cart stops without its body but keeps its collider, which is found here together with the
  // post's.
  EXPECT_EQ(CollidersAt({3, 0}).size(), 2);
}

TEST(Bodies, InASpaceOfTheirOwnPassTheWallsOutsideIt) {
  Stage stage;
  stage.Open(R"(
- {name: wall, at: [2, 0], with: [BoxCollider]}
- name: game
  with: [PhysicsSpace]
  children:
    - {name: car, with: [CircleCollider, Body: {gravity_scale: 0, velocity: [6, 0]}]}
    - {name: tyres, at: [5, 0], with: [BoxCollider]})");
  stage.Run(2);
  // The car passes the wall, which would have stopped it at 1, and halts at 4, where its rim meets
  // the tyres' near side at 4.5.
  EXPECT_NEAR(stage["game/car"].Position().x, 4, 0.03);
}

TEST(Queries, AnswerNearestFirstAndSeeChangesAtOnce) {
  Stage stage;
  stage.Open(R"(
- {name: door, at: [0, 0, 10], with: [BoxCollider: {size: [4, 4], trigger: true}]}
- {name: hint, at: [0, 0, -2], with: [CircleCollider: {trigger: true}]}
- {name: plank, at: [6, 0], angle: 90, with: [BoxCollider: {size: [4, 0.2]}]})");
  const auto cast = [](Vec2 from, Vec2 to) {
    const Collider* hit = LineCast(from, to);
    return hit ? hit->Self().Name() : "nothing";
  };
  // A cast of no length tests a point. Both triggers cover it at the same distance, so the lower z
  // decides.
  EXPECT_EQ(cast({0, 0}, {0, 0}), "hint");
  // Distance along the line comes before z: the door begins at x = -2 and the hint only at -0.5.
  EXPECT_EQ(cast({-9, 0}, {9, 0}), "door");
  // Turned by 90 degrees, the plank stands upright and reaches y = 2; lying flat it would end at
  // 0.1.
  EXPECT_EQ(cast({9, 1.5f}, {-9, 1.5f}), "plank");
  EXPECT_EQ(cast({7, 0}, {7, 0}), "nothing");

  // No frame runs between the move and the question, so the query itself must take up the change.
  stage["hint"].MoveTo({7, 0});
  EXPECT_EQ(cast({7, 0}, {7, 0}), "hint");
  // The plank's half thickness of 0.1 covers x = 6.05 at full scale, but at 0.01 it is 0.001. At 0
  // the shape has no area left and must simply not be hit.
  for (const float scale : {0.01f, 0.001f, 0.f}) {
    stage["plank"].SetLocalScale(Vec2(1, scale));
    EXPECT_EQ(cast({6.05f, 0}, {6.05f, 0}), "nothing");
  }
}

// Lets the scenes above create a Feeler by its name.
COMPONENTS(Feeler)

}  // namespace
}  // namespace engine
