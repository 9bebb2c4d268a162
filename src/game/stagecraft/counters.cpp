#include "game/stagecraft/counters.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace stagecraft {

void Counter::Apply() const {
  if (!GameManager::_instance() || _number < 0) return;
  int& cell = CellOf(Game(), _change, _number);
  const std::int64_t step = _equalGreaterLess == option3::plus ? _value : -std::int64_t{_value};
  cell = _equalGreaterLess == option3::equal
             ? _value
             : static_cast<int>(std::clamp<std::int64_t>(cell + step, INT_MIN, INT_MAX));
}

namespace {

/// Draws a scene cell, from x up to but not including y, once.
struct randomGm : Component {
  int _save_sceneNum = 0;
  Size _random{0};
  FIELDS(_save_sceneNum, _random)

  void OnFirstFrame() override {
    if (GameManager::_instance()) Game()._save_scene[_save_sceneNum] = RandomInt(_random.x, _random.y);
  }
  void Check() const override {
    SceneCells::CheckIndex(_save_sceneNum);
    CheckWrite(CellArray::scene, _save_sceneNum);
  }
};

/// An object's position, kept in tenths of a unit in two scene cells.
struct StoredPosition : Component {
  Link _positionObject;
  int _xNum = 0, _yNum = 0;
  FIELDS(_positionObject, _xNum, _yNum)

  void Check() const override {
    SceneCells::CheckIndex(_xNum);
    SceneCells::CheckIndex(_yNum);
    CheckWrite(CellArray::scene, _xNum);
    CheckWrite(CellArray::scene, _yNum);
  }
};

/// Stores it every second.
struct positionChangeGm : StoredPosition {
  void OnActivate() override { Start(&positionChangeGm::_IE); }

  Routine _IE() {
    while (true) {
      co_await Seconds(1);
      const Vec3 tenths = _positionObject->Position() * 10.f;
      Game()._save_scene[_xNum] = static_cast<int>(std::lrint(tenths.x));
      Game()._save_scene[_yNum] = static_cast<int>(std::lrint(tenths.y));
    }
  }
};

/// Restores it, unless its x is 0, which stands for none.
struct gmChangePosition : StoredPosition {
  void OnActivate() override {
    if (!GameManager::_instance() || Game()._save_scene[_xNum] == 0) return;
    _positionObject->MoveTo(Vec2(Game()._save_scene[_xNum], Game()._save_scene[_yNum]) * 0.1f);
  }
};

/// Empties the bag.
struct resetAllItems : Component {
  void OnActivate() override { std::ranges::replace(Game()._save_items, int{kInBag}, int{kUsed}); }
};

/// A save point.
struct onEnSave : Component {
  std::string _num;
  FIELDS(_num)

  void OnActivate() override {
    if (GameManager::_instance()) Game()._void_save(_num);
  }
};

COMPONENTS(en_changeGm, dis_changeGm, randomGm, positionChangeGm, gmChangePosition, resetAllItems, onEnSave)

}  // namespace
}  // namespace stagecraft
