// Checks that a scene shows once for each try: they look at the world, show what follows and hide again, so
// that the scene can show them anew for the next try.

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

/// The knight's sword: its three parts given, and each in its place on the stand.
struct s44_sword : Component {
  Link _correctObject, _wrongObject, _soundWrong;
  /// Shown when a part is still missing, to let the characters go.
  Link _canMove;
  FIELDS(_correctObject, _wrongObject, _soundWrong, _canMove)

  void OnActivate() override { Start(&s44_sword::_IE); }
  void Check() const override { CheckWrites({cell::kSwordWhole}); }

  Routine _IE() {
    co_await Seconds(0.1f);
    if (std::ranges::all_of(std::array{item::kSwordBlade, item::kSwordGuard, item::kSwordGrip},
                            [](int item) { return Game()._save_items[item] == kUsed; })) {
      co_await Seconds(0.1f);
      if (std::ranges::all_of(std::array{cell::kBladePlaced, cell::kGuardPlaced, cell::kGripPlaced},
                              [](int cell) { return Game()._save_scene[cell] > 0; })) {
        Game()._save_scene[cell::kSwordWhole] = 1;
        _correctObject->Show();
      } else {
        _soundWrong->Show();
        _wrongObject->Show();
      }
    } else {
      _canMove->Show();
    }
    Self().Hide();
  }
};

/// The snake's way out of each hole: it tries the first, and if that is blocked the second.
struct Exits {
  int first, second;
};
constexpr std::array<Exits, 6> kSnakeExits{{{3, 4}, {4, 5}, {6, 1}, {1, 2}, {2, 6}, {5, 3}}};
/// Holes 1 to 6 are blocked while their cells, from the first hole's on, are not 0.

bool IsBlocked(int hole) { return Game()._save_scene[cell::kFirstHoleCovered + hole - 1] != 0; }

/// The snake in the charmer's tent, which slips into another hole unless both of its ways out are blocked.
struct s79_snakeMove : Component {
  /// Shown to send the snake to holes 1 to 6.
  std::vector<Link> _movePosition;
  Link _successShow, _failedShow;
  /// Their state "2" plays the catch.
  Link _pot1, _pot2, _basket;
  Link _snakeWalkSound;
  bool _success = false;
  FIELDS(_movePosition, _successShow, _failedShow, _pot1, _pot2, _basket, _snakeWalkSound, _success)

  void Check() const override {
    if (_movePosition.size() != kSnakeExits.size())
      throw SceneError("_movePosition needs one place per hole");
    CheckWrites({cell::kSnakeHole});
  }

  void OnActivate() override {
    _success = false;
    const int hole = Game()._save_scene[cell::kSnakeHole];
    if (hole < 1 || hole > std::ssize(kSnakeExits)) {
      // A snake in no hole could never be caught: he goes back to the first, where he starts.
      Game()._save_scene[cell::kSnakeHole] = 1;
      Fail();
      return;
    }
    const auto [first, second] = kSnakeExits[hole - 1];
    if (!IsBlocked(first)) {
      MoveTo(first);
    } else if (!IsBlocked(second)) {
      MoveTo(second);
    } else {
      _success = true;
      Start(&s79_snakeMove::_IE);
    }
  }

  void MoveTo(int hole) {
    _movePosition[hole - 1]->Show();
    Game()._save_scene[cell::kSnakeHole] = hole;
    Fail();
  }

  void Fail() {
    _failedShow->Show();
    Self().Hide();
  }

  Routine _IE() {
    co_await Seconds(0.5f);
    _pot1->Get<Animator>().Play("2");
    co_await Seconds(1);
    _snakeWalkSound->Show();
    co_await Seconds(1);
    _pot2->Get<Animator>().Play("2");
    co_await Seconds(1);
    _snakeWalkSound->Show();
    co_await Seconds(1);
    _basket->Get<Animator>().Play("2");
    co_await Seconds(2);
    _successShow->Show();
    Self().Hide();
  }
};

COMPONENTS(s44_sword, s79_snakeMove)

}  // namespace
}  // namespace puzzles
