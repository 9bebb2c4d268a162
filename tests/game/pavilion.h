#pragma once

// A new game in a scene of the Pavilion, played through the player of the test support.

#include <functional>
#include <memory>
#include <string>

#include "game/state/game_manager.h"
#include "support/player/hands.h"
#include "support/player/player.h"

namespace testing_support {

struct Pavilion : testing::Test {
  explicit Pavilion(std::unique_ptr<walkthrough::Hands> hands = walkthrough::MakeMouse())
      : player(std::move(hands), 7) {}

  /// A new game that starts in one of these scenes, with the dog along and the lantern in the bag, as the
  /// Arcade leaves them; `before` adds what the scenes before this one gave.
  void Arrive(
      const std::string& scene, const std::function<void()>& before = [] {}) {
    player.Launch();
    state::Game().StartNewGame(scene);
    // The new game's state is in place once the title has gone, and the scene is yet to be built.
    player.WaitFor("the title to go", [] { return state::SceneName() == "load"; });
    state::Game()._save_game[state::flag::kDogInParty] = 1;
    state::Game()._boyNowScene = state::Game()._dogNowScene = scene;
    state::Game()._dogFollowToNextScene = true;
    state::Game()._save_items[0] = state::kInBag;
    before();
    player.ArriveIn(scene);
  }

  int Item(int item) { return state::Game()._save_items[item]; }
  int Cell(int cell) { return state::Game()._save_scene[cell]; }

  walkthrough::Player player;
};

}  // namespace testing_support
