/*
 * Moves props either by placing them directly or by giving their physics body a velocity. Direct
 * placement happens once on activation or again every frame, depending on the component. Travel at
 * a speed needs a body, which is added on demand before a routine steers it to the target and
 * stops it there. Where a target link is empty, the component's own object marks the point.
 */
#include "game/stagecraft/prop_motion.h"

#include "engine/physics/body.h"

namespace stagecraft {

void up_toPosition::OnFrame() {
  for (const Link& object : _object) {
    if (object) object->MoveTo(_position.Or(Self()).Position());
  }
}

namespace {

// A body that is already there keeps its own gravity and rotation settings; only a new one is made
// weightless and unable to spin.
Body& EnsureBody(Object& object) {
  if (Body* body = object.TryGet<Body>()) return *body;
  return object.Add<Body>([](Body& body) {
    body.gravity_scale = 0;
    body.freeze_rotation = true;
  });
}

/// Sends a prop to a point, by velocity.
struct en_move : Component {
  Link _object, _position;
  float _speed = 0;
  /// Is turned to face the way.
  Link _autoScaleObject;
  Link _arrivedShowObject;
  bool _hideSelf = false;
  FIELDS(_object, _position, _speed, _autoScaleObject, _arrivedShowObject, _hideSelf)

  void OnActivate() override {
    if (!_object) return;
    EnsureBody(*_object);
    if (_autoScaleObject) FaceByScale(*_autoScaleObject, Self().Position().x > _object->Position().x);
    Start(&en_move::_IE_move);
  }

  Vec2 Target() const { return _position.Or(Self()).Position(); }

  Routine _IE_move() {
    co_await Seconds(0.02f);
    // The tolerance grows with speed so that a step cannot leap over the target. At speed 4 the
    // loop ends within 0.2, while 0.02 s of travel covers only 0.08. The direction is worked out
    // anew each round, so a moving target is followed.
    while (Distance(_object->Position(), Target()) > _speed / 20) {
      _object->Get<Body>().velocity = Direction(_object->Position(), Target()) * _speed;
      co_await Seconds(0.02f);
    }
    // Closes the gap that the tolerance left; without the zero velocity below, the prop would
    // drift on past the point.
    _object->MoveTo(Target());
    _object->Get<Body>().velocity = Vec2(0);
    ShowIfSet(_arrivedShowObject);
    if (_hideSelf) Self().Hide();
  }
};

/// Gives a prop a velocity; with `_random`, one within plus and minus its x on both axes.
struct en_speed : Component {
  Link _object;
  Vec2 _speed{0};
  bool _random = false;
  FIELDS(_object, _speed, _random)

  void OnActivate() override {
    EnsureBody(_object.Or(Self())).velocity =
        _random ? Vec2{RandomFloat(-_speed.x, _speed.x), RandomFloat(-_speed.x, _speed.x)} : _speed;
  }
};

/// Gives a prop a velocity within a range for each axis.
struct en_randomSpeed : Component {
  Link _object;
  Vec2 _x{0}, _y{0};
  FIELDS(_object, _x, _y)

  void OnActivate() override {
    // Expects a body to be there already, where en_speed would add one. An _x of (1, 3) gives a
    // horizontal velocity between 1 and 3.
    _object.Or(Self()).Get<Body>().velocity = {RandomFloat(_x.x, _x.y), RandomFloat(_y.x, _y.y)};
  }
};

struct en_position : Component {
  Link _object, _position;
  FIELDS(_object, _position)

  void OnActivate() override {
    if (_object) _object->MoveTo(_position.Or(Self()).Position());
  }
};

struct en_allChildPosition : Component {
  Link _object, _position;
  FIELDS(_object, _position)

  void OnActivate() override {
    if (!_object) return;
    for (Object& child : _object->Children()) child.MoveTo(_position.Or(Self()).Position());
  }
};

/// Keeps a prop at the boy's or the dog's feet.
struct objectFlowPlayer : Component {
  Link _object;
  bool _flowBoy = false, _flowDog = false;
  FIELDS(_object, _flowBoy, _flowDog)

  void OnFrame() override {
    if (!GameManager::_instance() || !(_flowBoy || _flowDog)) return;
    // The dog wins when both flags are set.
    _object.Or(Self()).MoveTo((_flowDog ? Game()._dog : Game()._boy)->Position());
  }
};

struct changeObjectParent : Component {
  Link _object, _parent;
  FIELDS(_object, _parent)

  void OnActivate() override { _object->SetParent(*_parent); }
};

/// Makes a prop's body kinematic, or takes it away.
struct rigidbody2D : Component {
  Link _object;
  bool _isKinematic = false, _destroy = false;
  FIELDS(_object, _isKinematic, _destroy)

  void OnActivate() override {
    if (_isKinematic) _object->Get<Body>().kinematic = true;
    // Taking the body away tolerates a prop that has none, since it looks the body up with TryGet.
    if (Body* body = _destroy ? _object->TryGet<Body>() : nullptr) body->Destroy();
  }
};

COMPONENTS(up_toPosition, en_move, en_speed, en_randomSpeed, en_position, en_allChildPosition,
           objectFlowPlayer, changeObjectParent, rigidbody2D)

}  // namespace
}  // namespace stagecraft
