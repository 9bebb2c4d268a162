#include "game/interface/speech_bubble.h"
#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

/// Gives each of three gulls one digit of the cash box's number to tell, hundreds first.
struct s6_birdTalk : Component {
  Ref<interface::showChat> _call1, _call2, _call3;
  FIELDS(_call1, _call2, _call3)

  void OnFirstFrame() override {
    const int code = Game()._save_scene[cell::kCashBoxCode];
    const auto line = [](int digit) { return "6bird_" + std::to_string(digit); };
    _call1->_num = line(code / 100);
    _call2->_num = line(code / 10 % 10);
    _call3->_num = line(code % 10);
  }
};

COMPONENTS(s6_birdTalk)

}  // namespace
}  // namespace puzzles
