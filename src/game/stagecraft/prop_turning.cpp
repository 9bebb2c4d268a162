#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

struct en_turn : Component {
  Link _object;
  bool _left = false, _right = false;
  FIELDS(_object, _left, _right)

  void OnActivate() override {
    if (_object && (_left || _right)) FaceByScale(*_object, _right);
  }
};

/// Makes `_scale` face `_position`.
struct faceToPosition : Component {
  Link _position, _scale;
  FIELDS(_position, _scale)

  void OnActivate() override {
    const float offset = _position->Position().x - _scale->Position().x;
    if (offset != 0) FaceByScale(*_scale, offset > 0);
  }
};

/// Makes a prop face the way that it moves.
struct moveAutoScale : Component {
  Link _object;
  Vec2 _position{0};
  FIELDS(_object, _position)

  void OnActivate() override { Start(&moveAutoScale::_IE); }

  Routine _IE() {
    while (true) {
      _position = _object->Position();
      co_await Seconds(0.1f);
      const float moved = _object->Position().x - _position.x;
      if (std::abs(moved) > 0.05f) FaceByScale(*_object, moved > 0);
    }
  }
};

/// Sets an angle.
struct en_rotation : Component {
  Link _object;
  int _rotation = 0;
  FIELDS(_object, _rotation)

  void OnActivate() override {
    if (_object) _object->SetAngle(static_cast<float>(_rotation));
  }
};

/// Turns a prop by so many degrees in so many seconds.
struct en_rotate : Component {
  Link _object;
  float _rotate = 0, _time = 0;
  bool _doneHideSelf = false;
  FIELDS(_object, _rotate, _time, _doneHideSelf)

  void OnActivate() override {
    StopAllRoutines();
    if (_rotate != 0 && _time != 0) Start(&en_rotate::_IE2);
  }

  Routine _IE2() {
    const float steps = _time / 0.02f;
    // Counting steps, where summing angles would let rounding add one too many.
    for (float done = 0; done < std::abs(steps) - 1e-3f; ++done) {
      Object& object = _object.Or(Self());
      object.SetAngle(object.Angle() + _rotate / steps);
      co_await Seconds(0.02f);
    }
    if (_doneHideSelf) Self().Hide();
  }
};

/// Keeps a prop pointing at a target.
struct rotateWithObject : Component {
  Link _targetObject, _rotateObject;
  /// Is added to the target's position. For the character under control it is the height of the chest.
  Vec2 _positionOffset{0};
  bool _isPlayer = false;
  FIELDS(_targetObject, _rotateObject, _positionOffset, _isPlayer)

  void OnActivate() override {
    if (_isPlayer) {
      _targetObject = Game()._player;
      _positionOffset = {0, 1};
    }
    Start(&rotateWithObject::_IE);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(0.02f);
      _rotateObject->SetAngle(
          AngleOf(Vec2(_targetObject->Position() - _rotateObject->Position()) + _positionOffset));
    }
  }
};

COMPONENTS(en_turn, faceToPosition, moveAutoScale, en_rotation, en_rotate, rotateWithObject)

}  // namespace
}  // namespace stagecraft
