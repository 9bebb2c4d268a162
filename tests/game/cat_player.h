#pragma once

// A player of the games cabinet's cat game, who jumps where the course asks for it.

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace testing_support {

using namespace engine;
using state::Game;

inline void Key(int code, bool down) { Shared<Input>().Inject(event::Key{code, down}); }

/// A player of the cat game: runs right and jumps where the course asks for it, by the keyboard's D and W
/// unless told other hands.
struct CatPlayer {
  /// Where the cat takes off: before each gap, the trap, the step, the spikes. Each is the start of a stretch
  /// this long, over which the player keeps pressing until the cat is off the ground.
  static constexpr std::array kTakeOffs{-3.4f, 1.55f, 4.0f, 6.75f, 9.05f, 11.9f, 14.6f, 17.15f, 19.8f, 22.1f};
  static constexpr float kStretch = 0.3f;

  std::function<void(bool)> run = [](bool held) { Key('d', held); };
  std::function<void(bool)> jump = [](bool held) { Key('w', held); };

  /// How long each frame lasts: a slow machine's are longer.
  float frame = kFixedStep;
  /// Told where the cat is, each frame.
  std::function<void(const Object&)> watch = [](const Object&) {};

  /// Plays until the game is won or `seconds` have passed; true when it was won.
  bool Play(testing_support::Stage& stage, float seconds) {
    Object& cat = stage["scene/game/s56_cat"];
    run(true);
    bool pressed = false;
    const auto looks = [&] {
      const float x = cat.Position().x;
      bool wanted = std::ranges::any_of(kTakeOffs, [&](float at) { return x >= at && x < at + kStretch; });
      // A shell coming at him.
      for (Object& shell : stage["scene/game/course/shells"].Children()) {
        const float ahead = shell.Position().x - x;
        if (shell.IsActive() && ahead > 0.25f && ahead < 1.3f && x > 23) wanted = true;
      }
      // A press each other frame while a jump is wanted: the first on the ground takes.
      const bool down = wanted && !pressed;
      if (down != pressed) jump(pressed = down);
      watch(cat);
      return Game()._save_scene[173] == 2;
    };
    bool won = false;
    for (float left = seconds; !(won = looks()) && left > 0; left -= frame) stage.Frames(1, frame);
    run(false);
    if (pressed) jump(false);
    return won;
  }
};

/// Wins the cat game, in at most a few runs.
inline int WinTheCatGame(testing_support::Stage& stage, CatPlayer player) {
  int tries = 1;
  while (tries <= 4 && !player.Play(stage, 40)) ++tries;
  return tries;
}

}  // namespace testing_support
