#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

/// Shows one child by chance, and no other.
struct randomShow1Child : Component {
  Link _object;
  FIELDS(_object)

  void OnActivate() override {
    const Object& parent = _object.Or(Self());
    HideChildren(parent);
    parent.Child(RandomInt(0, parent.ChildCount())).Show();
  }
};

/// Shows an object again and again, after pauses of random length.
struct randomTimeshow : Component {
  Link _object;
  Vec2 _randomTime{0};
  FIELDS(_object, _randomTime)

  void OnActivate() override { Start(&randomTimeshow::_IE); }

  Routine _IE() {
    while (true) {
      co_await Seconds(RandomFloat(_randomTime.x, _randomTime.y));
      _object->Show();
    }
  }
};

/// Hides all the children and brings them back one by one.
struct showAllChild : Component {
  Link _object;
  float _waitingTime = 0;
  bool _random = false;
  FIELDS(_object, _waitingTime, _random)

  void OnActivate() override {
    _object = _object.Or(Self());
    HideChildren(*_object);
    Start(_random ? &showAllChild::_IE_random : &showAllChild::_IE);
  }

  Routine _IE() {
    for (int i = 0; i < _object->ChildCount(); ++i) {
      _object->Child(i).Show();
      co_await Seconds(_waitingTime);
    }
  }

  Routine _IE_random() {
    for (bool last = false; !last;) {
      TryToShowOne();
      last = !FirstInactiveChild(*_object);
      co_await Seconds(_waitingTime);
    }
  }

  void TryToShowOne() const {
    for (int attempt = 0; attempt < _object->ChildCount(); ++attempt) {
      Object& child = _object->Child(RandomInt(0, _object->ChildCount()));
      if (!child.IsActive()) return child.Show();
    }
  }
};

/// Shows the next entry of a list each time, round and round.
struct countShow : Component {
  int _count = 0;
  std::vector<Link> _showObject;
  FIELDS(_count, _showObject)

  void Check() const override {
    if (_count < 0 || _count >= std::ssize(_showObject))
      throw SceneError("countShow has no entry {}", _count);
  }

  void OnActivate() override {
    Check();
    ShowIfSet(_showObject[_count]);
    _count = (_count + 1) % static_cast<int>(_showObject.size());
  }
};

/// A flip-book of objects.
struct animation : Component {
  std::vector<Link> _pic;
  float _time = 0.1f;
  FIELDS(_pic, _time)

  void Check() const override {
    if (_pic.empty()) throw SceneError("an animation needs a frame");
  }

  void OnActivate() override {
    Check();
    Start(&animation::_IE);
  }

  Routine _IE() {
    for (size_t i = 0;; i = (i + 1) % _pic.size()) {
      for (const Link& frame : _pic) frame->Hide();
      _pic[i]->Show();
      co_await Seconds(_time);
    }
  }
};

/// Shows effects from a pool at its own position. They hide themselves when they are done.
struct findObjectShowChild : Component {
  std::string _objectName;
  int _count = 0;
  float _updateTime = 0;
  float _waitingTime = 0;
  bool _scaleWithTransform = false;
  /// The effects face the way that this does.
  Link _scaleWithObjec;
  /// The pool; found by `_objectName` when it is left out.
  Link _object;
  FIELDS(_objectName, _count, _updateTime, _waitingTime, _scaleWithTransform, _scaleWithObjec, _object)

  void OnActivate() override {
    if (!_object) _object = Find(_objectName);
    Start(_updateTime > 0 ? &findObjectShowChild::_IE_update : &findObjectShowChild::_IE_show);
  }

  Routine _IE_update() {
    while (true) {
      Start(&findObjectShowChild::_IE_show);
      co_await Seconds(_updateTime);
    }
  }

  Routine _IE_show() {
    for (int i = 0; i < _count; ++i) {
      if (Object* effect = FirstInactiveChild(*_object)) {
        effect->Show();
        effect->SetPosition(Self().Position());
        if (_scaleWithObjec) FaceByScale(*effect, _scaleWithObjec->LocalScale().x <= 0);
      }
      co_await Seconds(_waitingTime);
    }
  }
};

/// Shows an object while another one, the boy or the dog is near a point.
struct ifObjectCloseShow : Component {
  Link _showObject, _moveObject, _closePosition;
  float _closeDistance = 0;
  bool _isBoy = false, _isDog = false;
  bool _outHide = false;
  /// Above 0, the test is repeated every 0.1 s.
  float _updateTime = 0.1f;
  bool _isClose = false;
  FIELDS(_showObject, _moveObject, _closePosition, _closeDistance, _isBoy, _isDog, _outHide, _updateTime,
         _isClose)

  void OnActivate() override {
    Test();
    if (_updateTime > 0) Start(&ifObjectCloseShow::_IE);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(0.1f);
      Test();
    }
  }

  void Test() {
    if (!GameManager::_instance()) return;
    const auto near = [this](const Link& object) {
      return object && Distance(object->Position(), _closePosition.Or(Self()).Position()) < _closeDistance;
    };
    _isClose = near(_moveObject) || (_isBoy && near(Game()._boy)) || (_isDog && near(Game()._dog));
    if (_isClose || _outHide) _showObject->SetShown(_isClose);
  }
};

COMPONENTS(randomShow1Child, randomTimeshow, showAllChild, countShow, animation, findObjectShowChild,
           ifObjectCloseShow)

}  // namespace
}  // namespace stagecraft
