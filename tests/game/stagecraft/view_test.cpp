// What the scene objects that frame the view, sort, flip through and spawn its pictures and rumble the pad do
// when they are shown, each row on the small stage of props.

#include "game/stagecraft/props.h"

namespace {

using namespace engine;
using state::Game;
using testing_support::Props;

// Runs a table of rows, each a scene object's name and a closure that shows it on the stage, lets
// frames or seconds pass and checks what became of the camera, the pictures or the pad. The
// closures work on the fixture's stage and capture by reference, so they must run before the test
// returns, which Play at the end sees to. Time moves only where a row asks for it.
TEST_F(Props, EachFramesTheViewAsItSays) {
  Object& prop = stage["prop"];
  const std::vector<Row> rows{
      {"cameraFollowObject",
       [&] {
         Show("cameraFollowObject");
         stage.Frames();
         EXPECT_NEAR(stage["camera"].Position().x, 0.2f, 0.03f) << "a tenth of the way in a frame";
         stage.Run(1);
         EXPECT_NEAR(stage["camera"].Position().x, 2, 0.01f);
         EXPECT_NEAR(stage["camera"].Position().y, 1, 0.01f);
         EXPECT_EQ(stage["camera"].Position().z, -10);
       }},
      {"cameraPosition",
       [&] {
         Show("cameraPosition");
         EXPECT_EQ(stage["camera"].Position(), Vec3(2, 1, -10));
       }},
      {"en_hidePic",
       [&] {
         Show("en_hidePic");
         stage.Frames();
         EXPECT_FALSE(stage["en_hidePic"].Get<SpriteRenderer>().visible);
         EXPECT_EQ(stage["en_hidePic"].Position(), Vec3(1, 1, 10));
       }},
      {"findObjectShowChild",
       [&] {
         // The mirroring has to come before the object is shown, since the spawned child is
         // expected to take over the negative x scale.
         prop.SetLocalScale(Vec2(-1, 1));
         Show("findObjectShowChild", 0.25f);
         EXPECT_EQ(testing_support::ShownChildren(stage["pool"]), 3);
         EXPECT_EQ(Vec2(stage["pool/2"].Position()), Vec2(-2, 2));
         EXPECT_LT(stage["pool/2"].LocalScale().x, 0) << "it faces the way the prop does";
         stage["pool/1"].Hide();
         stage.Run(0.1f);
         EXPECT_TRUE(stage["pool/1"].IsActive()) << "a freed one is used again";
         // By now 0.65 s have passed, so the spawning is over and hiding child 1 again must leave
         // it hidden.
         stage.Run(0.3f);
         stage["pool/1"].Hide();
         stage.Run(0.3f);
         EXPECT_FALSE(stage["pool/1"].IsActive()) << "five in all";
       }},
      {"gamepadVibrate",
       [&] {
         // A pad has to be plugged in first, as CurrentPad is dereferenced below.
         testing_support::Perform(stage, {event::PadAdded{}});
         Show("gamepadVibrate", 0.1f);
         const Pad& pad = *Shared<Input>().CurrentPad();
         EXPECT_FLOAT_EQ(pad.low_motor, 0.3f);
         EXPECT_FLOAT_EQ(pad.high_motor, 0.7f);
         EXPECT_FALSE(pad.rumble_paused);
         // 0.1 s and 0.2 s make 0.3 s, past the 0.2 s that the rumble lasts.
         stage.Run(0.2f);
         EXPECT_TRUE(pad.rumble_paused) << "for a fifth of a second";
       }},
      {"orderLayerWithObject",
       [&] {
         Show("orderLayerWithObject");
         for (const char* path : {"prop", "prop/spark"})
           EXPECT_EQ(stage[path].Get<SpriteRenderer>().order, 1234);
       }},
      {"animation",
       [&] {
         Show("animation");
         std::string seen;
         for (int step = 0; step < 5; ++step) {
           // Exactly one picture at a time keeps the string at one digit a step: 0, 1, 2, then
           // round again to 0, 1.
           EXPECT_EQ(testing_support::ShownChildren(stage["frames"]), 1);
           for (const char* frame : {"0", "1", "2"}) {
             if (stage[std::string("frames/") + frame].IsActive()) seen += frame;
           }
           stage.Run(0.1f);
         }
         EXPECT_EQ(seen, "01201");
       }},
  };
  Play(rows);
}

}  // namespace
