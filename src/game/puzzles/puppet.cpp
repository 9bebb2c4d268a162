// The marionette of the arcade's booth, who comes back to life once all seven of his pieces are in place.

#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr float kWatchPeriod = 0.5f;

bool AllPiecesUsed() {
  for (int item = item::kFirstPuppetPiece; item <= item::kLastPuppetPiece; ++item) {
    if (Game()._save_items[item] != kUsed) return false;
  }
  return true;
}

/// Watches the booth until the last piece is given, then lets the puppet go.
struct s17_puppet : Component {
  /// What plays as he dances away; what stands for him until then; where he is on a later visit.
  Link _move, _collider, _changePuppetPosition;
  FIELDS(_move, _collider, _changePuppetPosition)

  void Check() const override { CheckWrites({cell::kPuppetMended}); }

  void OnFirstFrame() override {
    if (!GameManager::_instance()) return;
    if (Game()._save_scene[cell::kPuppetMended] == 1) {
      _changePuppetPosition->Show();
      _collider->Hide();
    }
    Start(&s17_puppet::_IE);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(kWatchPeriod);
      if (AllPiecesUsed() && Game()._save_scene[cell::kPuppetMended] == 0) break;
    }
    Game()._save_scene[cell::kPuppetMended] = 1;
    _move->Show();
    _collider->Hide();
  }
};

COMPONENTS(s17_puppet)

}  // namespace
}  // namespace puzzles
