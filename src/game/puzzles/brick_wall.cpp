// The sea wall's ten bricks, and the two numbers that give their order.

#include <array>
#include <string>

#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr int kBricks = 10;
/// Each pair has every digit once, since a brick that is pressed stays in.
constexpr std::array<std::pair<int, int>, 3> kPairs{{{12548, 96073}, {36709, 52148}, {73215, 60984}}};

/// Draws the pair, once in a game.
struct s76_brickCode : Component {
  void OnFirstFrame() override {
    if (!GameManager::_instance()) return;
    SceneCells& cells = Game()._save_scene;
    if (cells[cell::kFirstSlideNumber] != 0) return;
    std::tie(cells[cell::kFirstSlideNumber], cells[cell::kSecondSlideNumber]) =
        kPairs[RandomInt(0, std::ssize(kPairs))];
  }
};

/// Watches the bricks that are pressed. Showing it anew starts the sequence again.
struct s77_brickManager : Component {
  Link _correctShow;
  /// Shown when ten bricks are in and they are the wrong ten, so that they can pop out again.
  Link _wrongShow;
  /// The bricks, whose child "in" is shown while each is pushed in.
  std::vector<Link> _bricks;
  FIELDS(_correctShow, _wrongShow, _bricks)

  /// The digits pressed so far, and those expected: none while no pair is drawn.
  std::vector<std::string> _number, _password;
  std::vector<Link> pushed_in_;

  void FindParts() override {
    pushed_in_.clear();
    for (const Link& brick : _bricks) pushed_in_.emplace_back(brick->Child("in"));
  }

  void Check() const override {
    if (_bricks.size() != kBricks)
      throw SceneError("the wall has {} bricks, not {}", _bricks.size(), kBricks);
  }

  void OnActivate() override {
    _number.clear();
    _password.clear();
    if (GameManager::_instance() && Game()._save_scene[cell::kFirstSlideNumber] != 0) {
      Expect(Game()._save_scene[cell::kFirstSlideNumber]);
      Expect(Game()._save_scene[cell::kSecondSlideNumber]);
    }
    Start(&s77_brickManager::_IE);
  }

  /// The wall that is left half pressed comes back with every brick out, as the sequence does.
  void OnDeactivate() override {
    for (const Link& in : pushed_in_) in->Hide();
  }

  void Expect(int number) {
    for (const char digit : std::to_string(number)) _password.emplace_back(1, digit);
  }

  void Press(const std::string& digit) {
    if (_number.size() < kBricks) _number.push_back(digit);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(0.1f);
      if (_number.size() != kBricks) continue;
      if (_number == _password) {
        _correctShow->Show();
      } else {
        // A wrong ten would otherwise hold the wall shut until the scene was left.
        _number.clear();
        if (_wrongShow) _wrongShow->Show();
      }
    }
  }
};

/// Shown when the brick that is its parent, and is named by its digit, goes in.
struct s77_brick : Component {
  Ref<s77_brickManager> _manager;
  FIELDS(_manager)

  void OnActivate() override { _manager->Press(Self().Parent().Name()); }
};

COMPONENTS(s76_brickCode, s77_brickManager, s77_brick)

}  // namespace
}  // namespace puzzles
