#pragma once

#include <algorithm>
#include <array>

#include "game/state/game_manager.h"
#include "game/state/named_cells.h"

namespace puzzles {

/// Five scene cells in a row that are filled one by one, 0 standing for a place that is still empty.
struct FivePlaces {
  const state::MapCell& first_cell;
  std::array<int, 5> answer;

  /// Places are counted from 1.
  int& At(int place) const { return state::Game()._save_scene[first_cell + place - 1]; }

  bool AreFull() const {
    return std::all_of(&At(1), &At(1) + answer.size(), [](int value) { return value > 0; });
  }
  bool AreRight() const { return std::equal(answer.begin(), answer.end(), &At(1)); }
  void Empty() const { std::fill_n(&At(1), answer.size(), 0); }
};

}  // namespace puzzles
