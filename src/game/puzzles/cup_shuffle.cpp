// The hall of mirrors: a ball under shuffled cups, five magicians who know the layout, and torch smoke that
// finds the one real door.

#include <array>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/core/chance.h"
#include "engine/physics/body.h"
#include "game/interface/speech_bubble.h"
#include "game/puzzles/button.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr int kTorchLit = 1;

/// The swaps that hide the ball, each of the cups at two places, counted from 1.
constexpr std::array<const char*, 6> kShuffle{"1-2", "3-4", "2-3", "1-3", "2-4", "1-4"};
constexpr int kShuffles = 3;
/// After them the ball stands at place 4, and the last swap takes it to the place of the layout.
constexpr std::array<const char*, 4> kLastSwap{"1-4", "2-4", "3-4", ""};

using Layout = std::array<int, 5>;

/// A magician's hint: which of the five speaks, and the line that he says.
struct Hint {
  int talker;
  const char* line;
};

/// The layouts that the magicians know, with the three true things said about each.
constexpr std::array<std::pair<Layout, std::array<Hint, 3>>, 4> kLayouts{{
    {{0, 1, 2, 3, 2}, {{{0, "newMagician54_5_1_1"}, {2, "newMagician54_5_1_2"}, {4, "newMagician54_5_1_3"}}}},
    {{1, 0, 3, 2, 0}, {{{2, "newMagician54_5_2_1"}, {1, "newMagician54_5_2_2"}, {3, "newMagician54_5_2_3"}}}},
    {{2, 3, 1, 0, 3}, {{{4, "newMagician54_5_3_1"}, {1, "newMagician54_5_3_2"}, {0, "newMagician54_5_3_3"}}}},
    {{3, 1, 2, 0, 1}, {{{3, "newMagician54_5_4_1"}, {2, "newMagician54_5_4_2"}, {4, "newMagician54_5_4_3"}}}},
}};

/// The layout's five cells, of which the first is the cup that the ball ends under.
Layout LayoutNow() {
  Layout layout;
  for (int i = 0; i < std::ssize(layout); ++i) layout[i] = Game()._save_scene[cell::kBallCup + i];
  return layout;
}

}  // namespace

/// A ball goes under the first cup, the cups are swapped about, and the player picks one.
struct s54_1_cupBig : Puzzle {
  Link _cup, _ball, _ballMoveCup1, _ballMoveCenter, _arrow;
  /// The four places, left to right.
  std::vector<Link> _cupPosition;
  Link _correctShow, _wrongShow;
  /// For each swap.
  float _speed = 0.4f;
  FIELDS(_cup, _ball, _ballMoveCup1, _ballMoveCenter, _arrow, _cupPosition, _correctShow, _wrongShow, _speed)

  bool _canChoose = false;
  /// The pad's cool-down.
  bool _canHandle = false;
  int _WhichCupBallIn = 0;
  int _nowChooseCup = 0;

  void Check() const override {
    if (_cupPosition.size() != 4)
      throw SceneError("the cup game has four places, not {}", _cupPosition.size());
  }

  void OnOpen() override {
    Game()._playerInAction = true;
    _canChoose = _canHandle = false;
    _arrow->Hide();
    _nowChooseCup = 0;
    _WhichCupBallIn = Game()._save_scene[cell::kBallCup];
    _ball->Show();
    _ball->SetPosition({0, -3, 0});
    Start(&s54_1_cupBig::_IE);
  }

  void OnPad() override {
    if (!_canChoose || !_canHandle) return;
    if (const int step = PushedX(); step != 0) {
      _nowChooseCup = std::clamp(_nowChooseCup + step, 0, 3);
      Start(&s54_1_cupBig::_IE_canHandle);
    }
    if (Pressed(PadButton::kA)) _chooseCup(std::to_string(_nowChooseCup + 1));
  }

  /// Where the pointer is, as a button says: the arrow follows it, whether or not a cup can be chosen yet.
  void PointAt(int cup) {
    const Vec3 place = _cupPosition.at(cup)->Position();
    _arrow->MoveTo({place.x, -2});
    _nowChooseCup = cup;
  }

  void _chooseCup(std::string cup) { Start(&s54_1_cupBig::_IE_chooseCup, std::move(cup)); }

 private:
  Animator& Cups() const { return _cup->Get<Animator>(); }

  // Each swap is played from its start, even a swap that was the last one played, or the eye loses the ball.
  Routine _IE() {
    co_await Seconds(1);
    Cups().speed = 1.5f;
    Cups().Replay("1open");
    _ballMoveCup1->Show();
    co_await Seconds(1.5f);
    _ball->Hide();
    co_await Seconds(_speed);
    for (int round = 0; round < kShuffles; ++round) {
      for (const char* swap : kShuffle) {
        Cups().Replay(swap);
        co_await Seconds(_speed);
      }
    }
    if (const std::string last = kLastSwap.at(std::clamp(_WhichCupBallIn, 0, 3)); !last.empty()) {
      Cups().Replay(last);
    }
    co_await Seconds(1);

    const Vec3 place = _cupPosition.at(std::clamp(_WhichCupBallIn, 0, 3))->Position();
    _ball->SetPosition(place + Vec3(0, 0, 0.1f));
    _ball->Show();
    _canChoose = _canHandle = true;
    _arrow->MoveTo({_cupPosition[0]->Position().x, -2});
    _arrow->Show();
  }

  Routine _IE_canHandle() {
    _canHandle = false;
    const Vec3 place = _cupPosition.at(_nowChooseCup)->Position();
    _arrow->MoveTo({place.x, place.y - 2});
    co_await Seconds(0.3f);
    _canHandle = true;
  }

  /// The cup that was lifted decides, wherever the pointer goes meanwhile.
  Routine _IE_chooseCup(std::string cup) {
    const int lifted = std::stoi(cup) - 1;
    _arrow->Hide();
    _canChoose = false;
    Cups().Replay(cup + "open");
    co_await Seconds(0.5f);
    const bool right = lifted == _WhichCupBallIn;
    if (right) _ballMoveCenter->Show();
    co_await Seconds(1.5f);
    (right ? _correctShow : _wrongShow)->Show();
    Self().Hide();
  }
};

/// One cup, named "1" to "4" from the left.
struct s54_1_cupButton : ButtonOf<s54_1_cupBig> {
  bool Accepts() const override { return Manager()._canChoose; }

  void OnPress() override {
    Manager().PointAt(Number() - 1);
    Manager()._chooseCup(_name);
  }

  void OnPointerEnter(const PointerEvent&) override { Manager().PointAt(Number() - 1); }
};

/// Gives three of the five magicians the true things that they know about the layout.
struct s54_5_magicianTalk : Component {
  std::vector<Link> _magicianTalk;
  FIELDS(_magicianTalk)

  void Check() const override {
    if (_magicianTalk.size() != 5) throw SceneError("there are five magicians, not {}", _magicianTalk.size());
  }

  void OnFirstFrame() override {
    if (!GameManager::_instance()) return;
    const Layout layout = LayoutNow();
    for (const auto& [known, hints] : kLayouts) {
      if (known != layout) continue;
      for (const Hint& hint : hints)
        _magicianTalk.at(hint.talker)->Get<interface::showChat>()._num = hint.line;
    }
  }
};

/// Writes the layout to the log, for whoever tests the hall.
struct s54_printDoorNum : Component {
  void OnActivate() override {
    if (!GameManager::_instance()) return;
    const Layout layout = LayoutNow();
    log::Info("{}_{}_{}_{}_{}", layout[0], layout[1], layout[2], layout[3], layout[4]);
  }
};

/// Puffs of smoke rise from the boy's torch while it is alight. Its children are the puffs.
struct s54_torchSmoke : Component {
  Link _playerTorchPosition;
  FIELDS(_playerTorchPosition)

  void OnFirstFrame() override {
    if (GameManager::_instance()) _playerTorchPosition = Game().boy_torch_fire;
    Start(&s54_torchSmoke::_IE);
  }

 private:
  Routine _IE() {
    while (true) {
      co_await Seconds(RandomFloat(0.2f, 0.8f));
      if (!GameManager::_instance() || Game()._save_scene[cell::kTorch] != kTorchLit || !_playerTorchPosition)
        continue;
      for (Object& puff : Self().Children()) {
        if (puff.IsShown()) continue;
        puff.Show();
        puff.SetPosition(_playerTorchPosition->Position() + Vec3(0, 0.3f, 0));
        break;
      }
    }
  }
};

/// A mirror door, named by its number. The real one draws the smoke that comes near it.
struct s54_smokeCloseDoor : Component {
  /// The pool of puffs.
  Link _smoke;
  FIELDS(_smoke)

  int _doorNum = 0;

  void OnFirstFrame() override {
    _doorNum = NumberIn(Self());
    Start(&s54_smokeCloseDoor::_IE);
  }

 private:
  static constexpr float kReach = 3;

  Routine _IE() {
    while (true) {
      co_await Seconds(0.3f);
      if (!GameManager::_instance() || Game()._save_scene[cell::kSmokeDoor] != _doorNum) continue;
      const Vec3 door = Self().Position();
      for (Object& puff : _smoke->Children()) {
        if (!puff.IsActive() || glm::distance(puff.Position(), door) >= kReach) continue;
        puff.Get<Body>().velocity = Vec2(door - puff.Position());
      }
    }
  }
};

COMPONENTS(s54_1_cupBig, s54_1_cupButton, s54_5_magicianTalk, s54_printDoorNum, s54_torchSmoke,
           s54_smokeCloseDoor)

}  // namespace puzzles
