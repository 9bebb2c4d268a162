#pragma once

#include <cstdint>

#include "game/puzzles/way.h"
#include "game/stagecraft/sound.h"

namespace puzzles {

using namespace stagecraft;

/// The controller of a puzzle or a game. It holds the state, its buttons and the pad call its operations, and
/// it shows an outcome by showing an object that the scene has prepared.
///
/// An operation returns unless `_canClick`, and starts a routine that awaits CoolDown. A stick that is held
/// therefore repeats once for each cool-down.
struct Puzzle : Component {
  bool _canClick = true;

  /// Each time it is shown, with `_canClick` set: hiding it may have cut a cool-down short.
  virtual void OnOpen() {}
  /// Each frame in which the pad is the device in hand, cooling down or not. One that overrides OnFrame as
  /// well calls Puzzle::OnFrame.
  virtual void OnPad() {}

  /// Takes no input for a while.
  Routine CoolDown(float seconds) {
    _canClick = false;
    co_await Seconds(seconds);
    _canClick = true;
  }

  void OnActivate() final {
    _canClick = true;
    opened_in_frame_ = Time().frame;
    OnOpen();
  }

  void OnFrame() override {
    // The press that opened the puzzle is not a move in it.
    if (PadInHand() && Time().frame != opened_in_frame_) OnPad();
  }

  static bool PadInHand() { return GameManager::_instance() && Game().UsesPad(); }

 private:
  std::int64_t opened_in_frame_ = -1;
};

/// Of markers that are also click targets, the pad shows the chosen one and the pointer all.
inline void ShowArrows(const std::vector<Link>& arrows, int chosen) {
  for (int i = 0; i < std::ssize(arrows); ++i) arrows[i]->SetShown(i == chosen || !Puzzle::PadInHand());
}

}  // namespace puzzles
