// What the scene objects that move, turn, scale, colour, animate and frame the props do when they are shown,
// each row on a small stage of props.

#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

constexpr std::string_view kProps = R"(
- {name: game, with: [GameManager]}
- {name: camera, z: -10, with: [Camera]}
- {name: boy, at: [2, 1]}
- {name: dog, at: [-3, 0.5]}
- {name: prop, image: "UI/hints#ring", children: [{name: spark, image: "UI/hints#ring"}]}
- {name: lamp, image: "UI/hints#ring", order: 1234}
- {name: spot, at: [2, -1, 4]}
- {name: raft, at: [1, 1], children: [{name: scaleWithParent, active: false, with: [scaleWithParent: {_parent: /raft}]}]}
- {name: ball, with: [Body: {gravity_scale: 0}]}
- {name: flock, children: [{name: a, at: [0, 0, 1]}, {name: b, at: [3, 3, 2]}]}
- name: puppet
  with: [Animator: {states: {stand: {int: {1: walk}}, walk: {int: {0: stand}}, wave: {}, bow: {}}}]
- {name: puppet2, with: [Animator: {states: {stand: {}, bow: {}}}]}
- {name: shadow}
- {name: pool, children: [{each: {n: 0..2}, name: $n, active: false}]}
- {name: frames, children: [{each: {n: 0..2}, name: $n, active: false}]}
- {name: changeObjectParent, active: false, with: [changeObjectParent: {_object: /prop, _parent: /raft}]}
- {name: dis_anima, active: false, with: [dis_anima: {_object: /puppet, _anima: bow}]}
- {name: en_allChildPosition, active: false, with: [en_allChildPosition: {_object: /flock, _position: /spot}]}
- {name: en_animaInt0, active: false, with: [en_animaInt0: {_object: /puppet, _animaInt: 1}]}
- {name: en_color, active: false, with: [en_color: {_object: /prop, _color: [1, 0, 0, 0.5]}]}
- {name: en_rotate, active: false, with: [en_rotate: {_object: /prop, _rotate: 90, _time: 1, _doneHideSelf: true}]}
- {name: en_rotateBack, active: false, with: [en_rotate: {_object: /prop, _rotate: -90, _time: 1}]}
- {name: en_rotation, active: false, with: [en_rotation: {_object: /prop, _rotation: 30}]}
- {name: en_scale, active: false, with: [en_scale: {_object: /prop, _scale: [2, 0.5], _time: 0.1}]}
- {name: en_scaleNowhere, active: false, with: [en_scale: {_object: /prop, _scale: [0, 0]}]}
- {name: en_speed, active: false, with: [en_speed: {_object: /ball, _speed: [1, 2]}]}
- {name: en_speedRandom, active: false, with: [en_speed: {_object: /ball, _speed: [3, 10], _random: true}]}
- {name: en_turn, active: false, with: [en_turn: {_object: /prop, _left: true, _right: true}]}
- {name: faceToPosition, active: false, with: [faceToPosition: {_position: /spot, _scale: /prop}]}
- {name: ifAnimaAnima, active: false, with: [ifAnimaAnima: {_object1: /puppet, _object1Anima: wave, _object2: /puppet2, _object2Anima: bow}]}
- {name: moveAutoScale, active: false, with: [moveAutoScale: {_object: /prop}]}
- {name: objectFlowPlayer, active: false, with: [objectFlowPlayer: {_object: /prop, _flowBoy: true, _flowDog: true}]}
- {name: objectIsMask, active: false, with: [objectIsMask: {_object: /prop, _enInMask: true}]}
- {name: kinematic, active: false, with: [rigidbody2D: {_object: /ball, _isKinematic: true}]}
- {name: noBody, active: false, with: [rigidbody2D: {_object: /ball, _destroy: true}]}
- {name: scaleWithObject, active: false, with: [scaleWithObject: {_targetObject: /prop, _scaleObject: /shadow, _updateTime: 0.1}]}
- {name: animation_scale, active: false, with: [animation_scale: {_object: /prop, _mini: 0.8, _max: 1.2, _bigSpeed: 0.1, _smallSpeed: 0.1}]}
- {name: cameraFollowObject, active: false, with: [cameraFollowObject: {_object: /boy, _followSpeed: 0.1}]}
- {name: cameraPosition, active: false, with: [cameraPosition: {_object: /boy}]}
- {name: en_hidePic, active: false, at: [1, 1], image: "UI/hints#ring", with: [en_hidePic]}
- {name: findObjectShowChild, active: false, at: [-2, 2], with: [findObjectShowChild: {_object: /pool, _count: 5, _waitingTime: 0.1, _scaleWithObjec: /prop}]}
- {name: gamepadVibrate, active: false, with: [gamepadVibrate: {_low: 0.3, _high: 0.7, _time: 0.2}]}
- {name: orderLayerWithObject, active: false, with: [orderLayerWithObject: {_object: /prop, _layerObject: /lamp}]}
- {name: animation, active: false, with: [animation: {_pic: [/frames/0, /frames/1, /frames/2], _time: 0.1}]}
)";

struct Props : testing::Test {
  void SetUp() override {
    stage.Open(std::string(kProps));
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
    Game()._boy = Game()._player = stage["boy"];
    Game()._dog = stage["dog"];
    Game()._mainCamera = stage["camera"];
  }

  /// Hides the rows' objects, and puts the props back.
  void Reset() {
    static const std::set<std::string_view> kStaying{"game",   "camera",  "boy",    "dog",  "prop",
                                                     "lamp",   "spot",    "raft",   "ball", "flock",
                                                     "puppet", "puppet2", "shadow", "pool", "frames"};
    for (Object& object : stage["game"].Parent().Children()) {
      if (!kStaying.contains(object.Name())) object.Hide();
    }
    Object& prop = stage["prop"];
    prop.MoveTo(Vec2(0));
    prop.SetLocalScale(Vec2(1));
    prop.SetAngle(0);
    stage["camera"].MoveTo(Vec2(0));
    stage["ball"].MoveTo(Vec2(0));
    if (Body* body = stage["ball"].TryGet<Body>()) body->velocity = Vec2(0);
  }

  Object& operator[](std::string_view path) { return stage[path]; }
  testing_support::Stage stage;
};

TEST_F(Props, EachDoesToItsPropWhatItSays) {
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  Object& prop = stage["prop"];
  const auto show = [&](const char* name, float seconds = 0) {
    stage[name].Show();
    stage.Run(seconds);
  };
  const std::vector<Row> rows{
      {"changeObjectParent",
       [&] {
         show("changeObjectParent");
         stage["raft"].MoveTo(Vec2(2, 1));
         EXPECT_EQ(Vec2(prop.Position()), Vec2(1, 0)) << "it rides on the raft";
         prop.SetParent(stage["game"].Parent());
       }},
      {"dis_anima",
       [&] {
         show("dis_anima", 0.1f);
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "stand");
         stage["dis_anima"].Hide();
         stage.Frames();
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "bow");
         stage["puppet"].Get<Animator>().Play("stand");
       }},
      {"en_allChildPosition",
       [&] {
         show("en_allChildPosition");
         EXPECT_EQ(stage["flock/a"].Position(), Vec3(2, -1, 1)) << "each keeps its own depth";
         EXPECT_EQ(stage["flock/b"].Position(), Vec3(2, -1, 2));
       }},
      {"en_animaInt0",
       [&] {
         show("en_animaInt0", 0.02f);
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "walk");
         stage.Run(0.1f);
         EXPECT_EQ(stage["puppet"].Get<Animator>().State(), "stand") << "a pulse, and back";
       }},
      {"en_color",
       [&] {
         show("en_color");
         for (const char* path : {"prop", "prop/spark"})
           EXPECT_EQ(stage[path].Get<SpriteRenderer>().color, Color(1, 0, 0, 0.5f)) << path;
         prop.ForEach<SpriteRenderer>([](SpriteRenderer& sprite) { sprite.color = Color(1); });
       }},
      {"en_rotate",
       [&] {
         show("en_rotate", 0.5f);
         EXPECT_NEAR(prop.Angle(), 45, 2);
         EXPECT_TRUE(stage["en_rotate"].IsActive());
         stage.Run(0.6f);
         EXPECT_NEAR(prop.Angle(), 90, 0.01f) << "fifty steps of 1.8 degrees";
         EXPECT_FALSE(stage["en_rotate"].IsActive());
         show("en_rotateBack", 1.1f);
         EXPECT_NEAR(prop.Angle(), 0, 0.01f);
       }},
      {"en_rotation",
       [&] {
         show("en_rotation");
         EXPECT_FLOAT_EQ(prop.Angle(), 30);
       }},
      {"en_scale",
       [&] {
         show("en_scaleNowhere", 0.1f);
         EXPECT_EQ(Vec2(prop.LocalScale()), Vec2(1));
         show("en_scale", 0.05f);
         EXPECT_GT(prop.LocalScale().x, 1.1f);
         EXPECT_LT(prop.LocalScale().x, 1.9f);
         stage.Run(0.1f);
         EXPECT_EQ(Vec2(prop.LocalScale()), Vec2(2, 0.5f));
       }},
      {"en_speed",
       [&] {
         show("en_speed", 1);
         EXPECT_NEAR(stage["ball"].Position().x, 1, 0.05f);
         EXPECT_NEAR(stage["ball"].Position().y, 2, 0.05f);
         for (int i = 0; i < 20; ++i) {
           stage["en_speedRandom"].Hide();
           show("en_speedRandom");
           const Vec2 velocity = stage["ball"].Get<Body>().velocity;
           EXPECT_LE(std::abs(velocity.x), 3);
           EXPECT_LE(std::abs(velocity.y), 3) << "the y of the speed plays no part";
         }
       }},
      {"en_turn",
       [&] {
         show("en_turn");
         EXPECT_LT(prop.LocalScale().x, 0) << "right wins";
       }},
      {"faceToPosition",
       [&] {
         show("faceToPosition");
         EXPECT_LT(prop.LocalScale().x, 0) << "the spot lies to the right";
         stage["faceToPosition"].Hide();
         prop.MoveTo(Vec2(2, 0));
         show("faceToPosition");
         EXPECT_LT(prop.LocalScale().x, 0) << "straight above, nothing changes";
       }},
      {"ifAnimaAnima",
       [&] {
         show("ifAnimaAnima", 0.05f);
         EXPECT_EQ(stage["puppet2"].Get<Animator>().State(), "stand");
         stage["ifAnimaAnima"].Hide();
         stage["puppet"].Get<Animator>().Play("wave");
         show("ifAnimaAnima", 0.05f);
         EXPECT_EQ(stage["puppet2"].Get<Animator>().State(), "bow");
         stage["puppet"].Get<Animator>().Play("stand");
       }},
      {"moveAutoScale",
       [&] {
         show("moveAutoScale");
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
         show("objectFlowPlayer");
         stage["dog"].MoveTo(Vec2(-1, 2));
         stage.Frames();
         EXPECT_EQ(Vec2(prop.Position()), Vec2(-1, 2)) << "the dog wins";
       }},
      {"objectIsMask",
       [&] {
         show("objectIsMask");
         for (const char* path : {"prop", "prop/spark"}) {
           ASSERT_TRUE(stage[path].TryGet<SpriteMask>()) << path;
           EXPECT_EQ(stage[path].Get<SpriteMask>().sprite, stage[path].Get<SpriteRenderer>().sprite);
         }
         stage["objectIsMask"].Hide();
         show("objectIsMask");
         int masks = 0;
         prop.ForEach<SpriteMask>([&](SpriteMask&) { ++masks; });
         EXPECT_EQ(masks, 2) << "none is added twice";
       }},
      {"rigidbody2D",
       [&] {
         stage["ball"].Get<Body>().gravity_scale = 1;
         show("kinematic", 0.5f);
         EXPECT_EQ(Vec2(stage["ball"].Position()), Vec2(0)) << "it no longer falls";
         stage["ball"].Get<Body>().velocity = Vec2(1, 0);
         show("noBody", 0.5f);
         EXPECT_FALSE(stage["ball"].TryGet<Body>());
         EXPECT_EQ(Vec2(stage["ball"].Position()), Vec2(0));
         stage["ball"].Add<Body>([](Body& body) { body.gravity_scale = 0; });
       }},
      {"scaleWithObject",
       [&] {
         show("scaleWithObject");
         EXPECT_EQ(Vec2(stage["shadow"].LocalScale()), Vec2(-1, 1)) << "at once, mirrored";
         prop.SetLocalScale(Vec2(0.5f, 2));
         stage.Run(0.12f);
         EXPECT_EQ(Vec2(stage["shadow"].LocalScale()), Vec2(-0.5f, 2));
       }},
      {"scaleWithParent",
       [&] {
         stage["raft"].SetLocalScale(Vec3(0.5f, 0.5f, 1));
         show("raft/scaleWithParent");
         EXPECT_EQ(stage["raft/scaleWithParent"].LocalScale(), Vec3(1.5f, 1.5f, 1));
       }},
      {"animation_scale",
       [&] {
         show("animation_scale");
         float least = 1, most = 1;
         for (int frame = 0; frame < 60; ++frame) {
           stage.Frames();
           least = std::min(least, prop.LocalScale().x);
           most = std::max(most, prop.LocalScale().x);
         }
         EXPECT_FLOAT_EQ(most, 1.2f);
         EXPECT_FLOAT_EQ(least, 0.8f);
         EXPECT_EQ(prop.LocalScale().z, 1);
       }},
      {"cameraFollowObject",
       [&] {
         show("cameraFollowObject");
         stage.Frames();
         EXPECT_NEAR(stage["camera"].Position().x, 0.2f, 0.03f) << "a tenth of the way in a frame";
         stage.Run(1);
         EXPECT_NEAR(stage["camera"].Position().x, 2, 0.01f);
         EXPECT_NEAR(stage["camera"].Position().y, 1, 0.01f);
         EXPECT_EQ(stage["camera"].Position().z, -10);
       }},
      {"cameraPosition",
       [&] {
         show("cameraPosition");
         EXPECT_EQ(stage["camera"].Position(), Vec3(2, 1, -10));
       }},
      {"en_hidePic",
       [&] {
         show("en_hidePic");
         stage.Frames();
         EXPECT_FALSE(stage["en_hidePic"].Get<SpriteRenderer>().visible);
         EXPECT_EQ(stage["en_hidePic"].Position(), Vec3(1, 1, 10));
       }},
      {"findObjectShowChild",
       [&] {
         prop.SetLocalScale(Vec2(-1, 1));
         show("findObjectShowChild", 0.25f);
         EXPECT_EQ(testing_support::ShownChildren(stage["pool"]), 3);
         EXPECT_EQ(Vec2(stage["pool/2"].Position()), Vec2(-2, 2));
         EXPECT_LT(stage["pool/2"].LocalScale().x, 0) << "it faces the way the prop does";
         stage["pool/1"].Hide();
         stage.Run(0.1f);
         EXPECT_TRUE(stage["pool/1"].IsActive()) << "a freed one is used again";
         stage.Run(0.3f);
         stage["pool/1"].Hide();
         stage.Run(0.3f);
         EXPECT_FALSE(stage["pool/1"].IsActive()) << "five in all";
       }},
      {"gamepadVibrate",
       [&] {
         testing_support::Perform(stage, {event::PadAdded{}});
         show("gamepadVibrate", 0.1f);
         const Pad& pad = *Shared<Input>().CurrentPad();
         EXPECT_FLOAT_EQ(pad.low_motor, 0.3f);
         EXPECT_FLOAT_EQ(pad.high_motor, 0.7f);
         EXPECT_FALSE(pad.rumble_paused);
         stage.Run(0.2f);
         EXPECT_TRUE(pad.rumble_paused) << "for a fifth of a second";
       }},
      {"orderLayerWithObject",
       [&] {
         show("orderLayerWithObject");
         for (const char* path : {"prop", "prop/spark"})
           EXPECT_EQ(stage[path].Get<SpriteRenderer>().order, 1234);
       }},
      {"animation",
       [&] {
         show("animation");
         std::string seen;
         for (int step = 0; step < 5; ++step) {
           EXPECT_EQ(testing_support::ShownChildren(stage["frames"]), 1);
           for (const char* frame : {"0", "1", "2"}) {
             if (stage[std::string("frames/") + frame].IsActive()) seen += frame;
           }
           stage.Run(0.1f);
         }
         EXPECT_EQ(seen, "01201");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    Reset();
    row.play();
  }
}

}  // namespace
