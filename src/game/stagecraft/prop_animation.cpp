#include "engine/animation/animator.h"
#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

/// Plays a state or sets the parameter "int", after a delay.
struct en_anima : Component {
  Ref<Animator> _object;
  float _waitingTime = 0;
  std::string _anima;
  int _animaInt = -1;
  FIELDS(_object, _waitingTime, _anima, _animaInt)

  void OnActivate() override { Start(&en_anima::_IE); }

  Routine _IE() {
    co_await Seconds(_waitingTime);
    Animate(_object->Self(), _anima, _animaInt);
  }
};

struct dis_anima : Component {
  Ref<Animator> _object;
  std::string _anima;
  int _animaInt = -1;
  FIELDS(_object, _anima, _animaInt)

  void OnDeactivate() override { Animate(_object->Self(), _anima, _animaInt); }
};

struct en_animaTrigger : Component {
  Ref<Animator> _object;
  float _waitingTime = 0;
  std::string _trigger;
  FIELDS(_object, _waitingTime, _trigger)

  void OnActivate() override { Start(&en_animaTrigger::_IE); }

  Routine _IE() {
    co_await Seconds(_waitingTime);
    if (!_trigger.empty()) _object->Trigger(_trigger);
  }
};

/// A short pulse of the parameter "int".
struct en_animaInt0 : Component {
  Ref<Animator> _object;
  int _animaInt = 0;
  FIELDS(_object, _animaInt)

  void OnActivate() override { Start(&en_animaInt0::_IE); }

  Routine _IE() {
    _object->SetInt(_animaInt);
    co_await Seconds(0.05f);
    _object->SetInt(0);
  }
};

/// Plays a state on one object if another is playing a certain clip.
struct ifAnimaAnima : Component {
  Ref<Animator> _object1;
  std::string _object1Anima;
  Ref<Animator> _object2;
  std::string _object2Anima;
  FIELDS(_object1, _object1Anima, _object2, _object2Anima)

  void OnActivate() override {
    if (_object1->Clip() == _object1Anima) _object2->Play(_object2Anima);
  }
};

COMPONENTS(en_anima, dis_anima, en_animaTrigger, en_animaInt0, ifAnimaAnima)

}  // namespace
}  // namespace stagecraft
