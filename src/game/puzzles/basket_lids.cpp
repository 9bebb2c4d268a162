// The charmer's two basket lids, laid on the snake's holes and lifted off again by pressing a hole.

#include "engine/ui/pointer_listener.h"
#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr int kHoles = 6;

/// A hole that takes a lid when one is left, and gives it back when pressed again.
struct LidOnHole : Component, engine::PointerListener {
  int hole = 1;
  int lids = 2;
  /// Shown when the hole is pressed and both lids are already down.
  Link noneLeft;
  /// Shown for each lid that goes on or comes off.
  Link moved;
  FIELDS(hole, lids, noneLeft, moved)

  void Check() const override {
    if (hole < 1 || hole > kHoles) throw SceneError("there is no hole {}", hole);
  }

  void OnPointerDown(const engine::PointerEvent&) override {
    if (!GameManager::_instance() || Game()._bagOpen) return;
    SceneCells& cells = Game()._save_scene;
    int& covered = cells[cell::kFirstHoleCovered + hole - 1];
    if (covered == 0 && CountCovered(cells) >= lids) {
      if (noneLeft) noneLeft->Show();
      return;
    }
    covered = covered == 0 ? 1 : 0;
    if (moved) moved->Show();
  }

  static int CountCovered(const SceneCells& cells) {
    int count = 0;
    for (int n = 1; n <= kHoles; ++n) count += cells[cell::kFirstHoleCovered + n - 1] != 0;
    return count;
  }
};

COMPONENTS(LidOnHole)

}  // namespace
}  // namespace puzzles
