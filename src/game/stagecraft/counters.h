#pragma once

#include "game/stagecraft/stagecraft.h"
#include "game/state/condition.h"
#include "game/state/world_map.h"

namespace stagecraft {

/// Sets a cell, adds to it or takes from it.
struct Counter : Component {
  using option2 = CellArray;
  enum class option3 { equal, plus, reduce };

  option2 _change{};
  /// Below 0 until code fills it in.
  int _number = 0;
  option3 _equalGreaterLess{};
  int _value = 0;
  FIELDS(_change, _number, _equalGreaterLess, _value)

  void Check() const override {
    if (_number < 0) return;
    CheckCell(_change, _number);
    CheckWrite(_change, _number);
  }

 protected:
  void Apply() const;
};

struct en_changeGm : Counter {
  void OnActivate() override { Apply(); }
};

struct dis_changeGm : Counter {
  void OnDeactivate() override { Apply(); }
};

}  // namespace stagecraft
