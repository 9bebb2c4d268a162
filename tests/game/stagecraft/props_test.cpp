// What the scene objects that move, turn, scale, colour and animate the props do when they are shown, each
// row on a small stage of props.

#include "game/stagecraft/props.h"

namespace {

using namespace engine;
using state::Game;
using testing_support::Props;

TEST_F(Props, EachDoesToItsPropWhatItSays) {
  // Held for the whole table, since the rows change this one object and never replace it.
  Object& prop = stage["prop"];
  const std::vector<Row> rows{
      {"changeObjectParent",
       [&] {
         Show("changeObjectParent");
         // The prop was at (0, 0) with the raft at (1, 1), and it keeps its place when it changes
         // parent. The raft then moves by (1, 0), which carries the prop to (1, 0).
         stage["raft"].MoveTo(Vec2(2, 1));
         EXPECT_EQ(Vec2(prop.Position()), Vec2(1, 0)) << "it rides on the raft";
         // Back to the top level, because Reset restores the prop's place but not its parent, and
         // later rows expect it to move on its own.
         prop.SetParent(stage["game"].Parent());
       }},
      {"dis_anima",
       [&] {
         Show("dis_anima", 0.1f);
         // A tenth of a second of being shown changes nothing; the pose comes only with the hiding
         // below.
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "stand");
         stage["dis_anima"].Hide();
         stage.Frames();
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "bow");
         // Bow has no transition out, and the en_animaInt0 row further down has to start from
         // stand to reach walk.
         stage["puppet"].Get<Animator>().Play("stand");
       }},
      {"en_allChildPosition",
       [&] {
         Show("en_allChildPosition");
         // The spot is at (2, -1, 4). Its x and y are taken and its depth of 4 is not: a stays at
         // 1 and b at 2.
         EXPECT_EQ(stage["flock/a"].Position(), Vec3(2, -1, 1)) << "each keeps its own depth";
         EXPECT_EQ(stage["flock/b"].Position(), Vec3(2, -1, 2));
       }},
      {"en_animaInt0",
       [&] {
         Show("en_animaInt0", 0.02f);
         // The parameter 1 leads the puppet from stand to walk. That it stands again a tenth of a
         // second later means that the parameter went back to 0 by itself, as walk is left only at
         // 0.
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "walk");
         stage.Run(0.1f);
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "stand") << "a pulse, and back";
       }},
      {"en_color",
       [&] {
         Show("en_color");
         for (const char* path : {"prop", "prop/spark"})
           EXPECT_EQ(stage[path].Get<SpriteRenderer>().color, Color(1, 0, 0, 0.5f)) << path;
         // White again for the prop and its spark, since Reset leaves colours alone.
         prop.ForEach<SpriteRenderer>([](SpriteRenderer& sprite) { sprite.color = Color(1); });
       }},
      {"en_rotate",
       [&] {
         Show("en_rotate", 0.5f);
         // Half of the second gives half of the 90 degrees. The margin of 2 leaves room for one
         // step of 1.8 more or less.
         EXPECT_NEAR(prop.Angle(), 45, 2);
         EXPECT_TRUE(stage["en_rotate"].IsActive());
         stage.Run(0.6f);
         EXPECT_NEAR(prop.Angle(), 90, 0.01f) << "fifty steps of 1.8 degrees";
         EXPECT_FALSE(stage["en_rotate"].IsActive());
         Show("en_rotateBack", 1.1f);
         // The turn is relative: -90 from the 90 reached above ends at 0, not at -90.
         EXPECT_NEAR(prop.Angle(), 0, 0.01f);
       }},
      {"en_rotation",
       [&] {
         Show("en_rotation");
         EXPECT_FLOAT_EQ(prop.Angle(), 30);
       }},
      {"en_scale",
       [&] {
         Show("en_scaleNowhere", 0.1f);
         // A target scale of (0, 0) counts as none, so the prop is not shrunk away to nothing.
         EXPECT_EQ(Vec2(prop.LocalScale()), Vec2(1));
         Show("en_scale", 0.05f);
         // Halfway through its 0.1 s the x must lie strictly between 1 and 2, which shows that the
         // scale glides there and doesn't jump.
         EXPECT_GT(prop.LocalScale().x, 1.1f);
         EXPECT_LT(prop.LocalScale().x, 1.9f);
         stage.Run(0.1f);
         EXPECT_EQ(Vec2(prop.LocalScale()), Vec2(2, 0.5f));
       }},
      {"en_speed",
       [&] {
         Show("en_speed", 1);
         // The ball has no gravity, so one second at (1, 2) takes it from the origin to about (1,
         // 2).
         EXPECT_NEAR(stage["ball"].Position().x, 1, 0.05f);
         EXPECT_NEAR(stage["ball"].Position().y, 2, 0.05f);
         // One draw could fall within the limit by luck, so twenty are taken. The speed is [3,
         // 10], and both parts of the velocity must stay within 3 either way. The object is hidden
         // first each time, so that each showing is a new one.
         for (int i = 0; i < 20; ++i) {
           stage["en_speedRandom"].Hide();
           Show("en_speedRandom");
           const Vec2 velocity = stage["ball"].Get<Body>().velocity;
           EXPECT_LE(std::abs(velocity.x), 3);
           EXPECT_LE(std::abs(velocity.y), 3) << "the y of the speed plays no part";
         }
       }},
      {"en_turn",
       [&] {
         Show("en_turn");
         // The picture faces right when its x scale is negative; the rows on facing and walking
         // below read the sign in the same way.
         EXPECT_LT(prop.LocalScale().x, 0) << "right wins";
       }},
      {"faceToPosition",
       [&] {
         Show("faceToPosition");
         EXPECT_LT(prop.LocalScale().x, 0) << "the spot lies to the right";
         stage["faceToPosition"].Hide();
         // Now the prop has the same x as the spot, so there is no side to turn to and the earlier
         // mirroring stays.
         prop.MoveTo(Vec2(2, 0));
         Show("faceToPosition");
         EXPECT_LT(prop.LocalScale().x, 0) << "straight above, nothing changes";
       }},
      {"ifAnimaAnima",
       [&] {
         Show("ifAnimaAnima", 0.05f);
         EXPECT_EQ(stage["puppet2"].Get<Animator>().State(), "stand");
         stage["ifAnimaAnima"].Hide();
         // The pose of the first puppet is the condition, so it has to be in wave before the
         // object is shown again; from stand the second puppet was left as it was.
         stage["puppet"].Get<Animator>().Play("wave");
         Show("ifAnimaAnima", 0.05f);
         EXPECT_EQ(stage["puppet2"].Get<Animator>().State(), "bow");
         stage["puppet"].Get<Animator>().Play("stand");
       }},
      {"moveAutoScale",
       [&] {
         Show("moveAutoScale");
         // Five steps of 0.04 add up to 0.2, more than one of the 0.1 steps below that do turn the
         // prop. What counts is therefore the distance between two looks, not the whole way
         // travelled.
         for (int i = 0; i < 5; ++i) {
           prop.MoveTo(Vec2(prop.Position()) + Vec2(0.04f, 0));
           stage.Run(0.1f);
         }
         EXPECT_GT(prop.LocalScale().x, 0) << "small steps are not a walk";
         for (int i = 0; i < 3; ++i) {
           prop.MoveTo(Vec2(prop.Position()) + Vec2(0.1f, 0));
           stage.Run(0.1f);
         }
         EXPECT_LT(prop.LocalScale().x, 0);
         prop.MoveTo(Vec2(prop.Position()) - Vec2(0.3f, 0));
         stage.Run(0.2f);
         EXPECT_GT(prop.LocalScale().x, 0);
       }},
      {"objectFlowPlayer",
       [&] {
         Show("objectFlowPlayer");
         // Both flags are set and the boy is at (2, 1), so the prop's place tells which of the two
         // it follows.
         stage["dog"].MoveTo(Vec2(-1, 2));
         stage.Frames();
         EXPECT_EQ(Vec2(prop.Position()), Vec2(-1, 2)) << "the dog wins";
       }},
      {"objectIsMask",
       [&] {
         Show("objectIsMask");
         for (const char* path : {"prop", "prop/spark"}) {
           ASSERT_TRUE(stage[path].TryGet<SpriteMask>()) << path;
           EXPECT_EQ(stage[path].Get<SpriteMask>().sprite, stage[path].Get<SpriteRenderer>().sprite);
         }
         stage["objectIsMask"].Hide();
         Show("objectIsMask");
         int masks = 0;
         prop.ForEach<SpriteMask>([&](SpriteMask&) { ++masks; });
         // Two is one mask for the prop and one for its spark; adding them again on the second
         // showing would give four.
         EXPECT_EQ(masks, 2) << "none is added twice";
       }},
      {"rigidbody2D",
       [&] {
         // The scene gives the ball no gravity, so it is switched on here; otherwise staying in
         // place would prove nothing.
         stage["ball"].Get<Body>().gravity_scale = 1;
         Show("kinematic", 0.5f);
         EXPECT_EQ(Vec2(stage["ball"].Position()), Vec2(0)) << "it no longer falls";
         stage["ball"].Get<Body>().velocity = Vec2(1, 0);
         Show("noBody", 0.5f);
         EXPECT_FALSE(stage["ball"].TryGet<Body>());
         EXPECT_EQ(Vec2(stage["ball"].Position()), Vec2(0));
         // The body is put back without gravity, as the scene had it, for any row that may follow.
         stage["ball"].Add<Body>([](Body& body) { body.gravity_scale = 0; });
       }},
      {"scaleWithObject",
       [&] {
         Show("scaleWithObject");
         EXPECT_EQ(Vec2(stage["shadow"].LocalScale()), Vec2(-1, 1)) << "at once, mirrored";
         prop.SetLocalScale(Vec2(0.5f, 2));
         // A little more than the _updateTime of 0.1, so that one update has surely taken place.
         // The shadow takes the prop's x with its sign turned, 0.5 to -0.5, and the y as it is.
         stage.Run(0.12f);
         EXPECT_EQ(Vec2(stage["shadow"].LocalScale()), Vec2(-0.5f, 2));
       }},
      {"scaleWithParent",
       [&] {
         stage["raft"].SetLocalScale(Vec3(0.5f, 0.5f, 1));
         Show("raft/scaleWithParent");
         // The child grows by as much as the raft shrinks, 0.5 each way. It is not the inverse
         // scale, which would be 2.
         EXPECT_EQ(stage["raft/scaleWithParent"].LocalScale(), Vec3(1.5f, 1.5f, 1));
       }},
      {"animation_scale",
       [&] {
         Show("animation_scale");
         float least = 1, most = 1;
         for (int frame = 0; frame < 60; ++frame) {
           stage.Frames();
           least = std::min(least, prop.LocalScale().x);
           most = std::max(most, prop.LocalScale().x);
         }
         // Both ends are met exactly, so the swing stops at _mini and _max and never steps past
         // them. The sixty frames have to be long enough to reach the two.
         EXPECT_FLOAT_EQ(most, 1.2f);
         EXPECT_FLOAT_EQ(least, 0.8f);
         EXPECT_EQ(prop.LocalScale().z, 1);
       }},
  };
  Play(rows);
}

}  // namespace
