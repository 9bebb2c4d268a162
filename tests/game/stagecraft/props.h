/*
 * Opens one scene of props and runs tables of rows on it, where a row pairs a component's name
 * with a function that shows objects and checks the result. SetUp loads the scene, lets a frame
 * pass and ties the game state to the stage's boy, dog and camera. Play then takes the rows in
 * order, calling Reset before each, and the rows mostly call Show to activate an object and let
 * time pass. The rows of one table share the stage, so whatever Reset does not restore is carried
 * into the next row, and a row that changes such a thing has to put it back itself.
 */
#pragma once

// A small stage of props, with the objects that the rows of the prop and view tables show.

#include <functional>
#include <set>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace testing_support {

using namespace engine;

inline constexpr std::string_view kProps = R"(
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
    // Done before the first use of state::Game() below, so that the boy, dog and camera are set on
    // this stage's manager.
    stage["game"].Get<state::GameManager>().BecomeInstance();
    state::Game()._boy = state::Game()._player = stage["boy"];
    state::Game()._dog = stage["dog"];
    state::Game()._mainCamera = stage["camera"];
  }

  /// Hides the rows' objects, and puts the props back.
  void Reset() {
    // The top-level objects that are props and not rows. A new prop has to be named here, or Reset
    // hides it before the first row runs; a new row object needs no entry.
    static const std::set<std::string_view> kStaying{"game",   "camera",  "boy",    "dog",  "prop",
                                                     "lamp",   "spot",    "raft",   "ball", "flock",
                                                     "puppet", "puppet2", "shadow", "pool", "frames"};
    // The parent of "game" holds the top level of the scene, and only that level is gone through.
    // A nested object such as raft/scaleWithParent is not hidden here.
    for (Object& object : stage["game"].Parent().Children()) {
      if (!kStaying.contains(object.Name())) object.Hide();
    }
    // Only place, scale and angle are put back. Colour, parent and added components are not, so
    // the rows that change the prop's colour or parent undo that themselves.
    Object& prop = stage["prop"];
    prop.MoveTo(Vec2(0));
    prop.SetLocalScale(Vec2(1));
    prop.SetAngle(0);
    stage["camera"].MoveTo(Vec2(0));
    stage["ball"].MoveTo(Vec2(0));
    // The rigidbody2D row takes the ball's body away for a while, so a ball without one is
    // accepted here.
    if (Body* body = stage["ball"].TryGet<Body>()) body->velocity = Vec2(0);
  }

  /// A row of a table: a component, and what showing its object does on the stage.
  struct Row {
    // Used only to name the row in the messages of failed checks; the object to show is chosen
    // inside play.
    const char* component;
    std::function<void()> play;
  };

  /// Shows a row's object and lets the given time pass.
  void Show(const char* name, float seconds = 0) {
    stage[name].Show();
    // With the default of 0 no time is asked for, so the checks that follow see what the showing
    // itself did.
    stage.Run(seconds);
  }

  /// Plays each row on the props as they stood at the start.
  void Play(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.component);
      // Resetting before the row and not after it lets each row begin from the same places even
      // when the one before gave up halfway. A failed ASSERT inside play leaves only that
      // function, and the next row still runs.
      Reset();
      row.play();
    }
  }

  // GoogleTest makes a new fixture for each test, so nothing is carried from one test to another
  // by way of the stage.
  Stage stage;
};

}  // namespace testing_support
