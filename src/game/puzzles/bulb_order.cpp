// The switch room's five bulbs, which must be lit in one order.

#include "game/puzzles/five_places.h"
#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

/// For each bulb from the left, its place in the order of lighting. The scene writes them.
const FivePlaces kBulbs{cell::kFirstBulb, {3, 2, 1, 4, 5}};

/// Judges the order when it is shown, provided that all five are lit.
struct s32_BulbShow : Component {
  Link _correct, _wrong;
  FIELDS(_correct, _wrong)

  void OnActivate() override {
    if (!GameManager::_instance() || !kBulbs.AreFull()) return;
    (kBulbs.AreRight() ? _correct : _wrong)->Show();
  }
};

COMPONENTS(s32_BulbShow)

}  // namespace
}  // namespace puzzles
