#include "game/stagecraft/stagecraft.h"
#include "game/state/condition.h"

namespace stagecraft {
namespace {

/// Shows or hides an object by a test of the world state: once, or again and again.
struct ConditionDisplay : Component {
  Link _object;
  bool _showOrHide = true;
  float _updateTime = 0;

  void OnActivate() override {
    _v_show();
    Stop(&ConditionDisplay::_IE);
    if (Repeats()) Start(&ConditionDisplay::_IE);
  }

 protected:
  virtual bool Holds(const WorldState& world) const = 0;
  /// Whether a failed test does the opposite, or nothing.
  virtual bool ActsOnFailure() const = 0;
  virtual bool Repeats() const { return _updateTime > 0; }

 private:
  void _v_show() {
    if (!GameManager::_instance()) return;
    const bool holds = Holds(Game());
    if (holds || ActsOnFailure()) _object->SetShown(holds == _showOrHide);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(_updateTime);
      _v_show();
    }
  }
};

/// All of its conditions.
struct gms_ShowObject : ConditionDisplay {
  Conditions _gm;
  bool _ifFalseHideOrShow = false;
  FIELDS(_object, _gm, _showOrHide, _ifFalseHideOrShow, _updateTime)

  bool Holds(const WorldState& world) const override { return AllHold(_gm, world); }
  bool ActsOnFailure() const override { return _ifFalseHideOrShow; }
  void Check() const override { CheckConditions(_gm); }
};

/// Any of its conditions.
struct gms_ShowObject2 : ConditionDisplay {
  Conditions _gm;
  bool _ifFalse = false;
  FIELDS(_object, _gm, _showOrHide, _ifFalse, _updateTime)

  bool Holds(const WorldState& world) const override { return AnyHolds(_gm, world); }
  bool ActsOnFailure() const override { return _ifFalse; }
  void Check() const override { CheckConditions(_gm); }
};

/// One comparison, spelt out in fields.
struct gm_ShowObject : ConditionDisplay {
  using option2 = CellArray;
  enum class option3 { equal, greater, less };

  gm_ShowObject() { _updateTime = 0.5f; }

  bool _ifFalseHideOrShow = false;
  option2 _load{};
  int _number = 0;
  option3 _equalGreaterLess{};
  int _value = 0;
  bool _update = false;
  FIELDS(_object, _showOrHide, _ifFalseHideOrShow, _load, _number, _equalGreaterLess, _value, _update,
         _updateTime)

  bool Holds(const WorldState& world) const override {
    return Condition{_load, _number, "=><"[static_cast<int>(_equalGreaterLess)], _value}.HoldsIn(world);
  }
  bool ActsOnFailure() const override { return _ifFalseHideOrShow; }
  bool Repeats() const override { return _update; }
  void Check() const override { CheckCell(_load, _number); }
};

/// Shows an object if a cell holds a value.
template <CellArray kArray>
struct CellShow : Component {
  Link _object;
  int _number = 0;
  int _value = 0;
  FIELDS(_object, _number, _value)

  void OnActivate() override {
    if (GameManager::_instance() && CellOf(Game(), kArray, _number) == _value) _object->Show();
  }
  void Check() const override { CheckCell(kArray, _number); }
};

struct gm_ItemsShow : CellShow<CellArray::items> {};
struct gm_SceneShow : CellShow<CellArray::scene> {};

struct ifPlayerCanMoveShow : Component {
  Link _trueShow, _falseShow;
  FIELDS(_trueShow, _falseShow)

  void OnActivate() override { ShowIfSet(Game()._playerCanMove() ? _trueShow : _falseShow); }
};

/// Shows one object in a review build, and another in any other.
struct banShuShow : Component {
  Link _trueShow, _falseShow;
  FIELDS(_trueShow, _falseShow)

  void OnActivate() override {
    if (_trueShow) _trueShow->SetShown(Game()._isBanShu);
    if (_falseShow) _falseShow->SetShown(!Game()._isBanShu);
  }
};

/// Hides an object in a review build.
struct banShuHide : Component {
  Link _hideObject;
  FIELDS(_hideObject)

  void OnActivate() override {
    if (Game()._isBanShu) HideIfSet(_hideObject);
  }
};

COMPONENTS(gms_ShowObject, gms_ShowObject2, gm_ShowObject, gm_ItemsShow, gm_SceneShow, ifPlayerCanMoveShow,
           banShuShow, banShuHide)

}  // namespace
}  // namespace stagecraft
