/*
 * Changes the scale of props, either towards a given size over time, in an endless pulse, or by
 * copying or offsetting another object's scale. The pulse and the copy run as routines that write
 * the scale directly, so two of them on one object would overwrite each other.
 */
#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

struct en_scale : Component {
  Link _object;
  Vec2 _scale{0};
  float _time = 0;
  FIELDS(_object, _scale, _time)

  void OnActivate() override {
    // A scale of zero on both axes means that nothing is to be done, so this cannot shrink a prop
    // to nothing.
    if (_scale != Vec2(0)) Start(ScaleOverTime(_object.Or(Self()), _scale, _time));
  }
};

/// An endless pulse.
struct animation_scale : Component {
  Link _object;
  float _max = 1, _mini = 0;
  /// Scale per step of 0.02 s.
  float _bigSpeed = 0, _smallSpeed = 0;
  FIELDS(_object, _max, _mini, _bigSpeed, _smallSpeed)

  void OnActivate() override {
    _object = _object.Or(Self());
    Start(&animation_scale::_IE);
  }

  Vec2 Scale() const { return _object->LocalScale(); }

  Routine _IE() {
    while (true) {
      // Keeps the endless loop yielding even when neither inner loop runs, as when _max equals
      // _mini.
      co_await Seconds(0.01f);
      while (Scale().x < _max) {
        _object->SetLocalScale(Scale() + _bigSpeed);
        co_await Seconds(0.02f);
      }
      // Trims the overshoot: from 0 with a step of 0.3 and a _max of 1, x reaches 1.2 before it is
      // set to 1.
      _object->SetLocalScale(Vec2(_max));
      while (Scale().x > _mini) {
        _object->SetLocalScale(Scale() - _smallSpeed);
        co_await Seconds(0.02f);
      }
      _object->SetLocalScale(Vec2(_mini));
    }
  }
};

/// Copies one object's scale to another, mirrored unless `_sameDirection`.
struct scaleWithObject : Component {
  Link _targetObject, _scaleObject;
  bool _sameDirection = false;
  float _updateTime = 0;
  FIELDS(_targetObject, _scaleObject, _sameDirection, _updateTime)

  void OnActivate() override { Start(&scaleWithObject::_IE); }

  Routine _IE() {
    do {
      // The copy is made at least once; an _updateTime of 0 ends the loop after that.
      _scaleObject->SetLocalScale(_targetObject->LocalScale() * Vec3(_sameDirection ? 1 : -1, 1, 1));
      co_await Seconds(_updateTime);
    } while (_updateTime > 0);
  }
};

/// Roughly makes up for a parent's scale.
struct scaleWithParent : Component {
  // A parent scale of 1.25 gives 0.75, and 1.25 times 0.75 is about 0.94, not quite 1.
  Link _parent;
  FIELDS(_parent)

  void OnActivate() override { Self().SetLocalScale(2.f - _parent->LocalScale()); }
};

COMPONENTS(en_scale, animation_scale, scaleWithObject, scaleWithParent)

}  // namespace
}  // namespace stagecraft
