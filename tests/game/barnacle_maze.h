#pragma once

// The keeper's television game, opened in his den and started with Space.

#include <string>

#include "engine/graphics/camera.h"
#include "engine/input/keys.h"
#include "game/arcade/maze_zombie.h"
#include "lighthouse.h"
#include "support/engine/stage.h"

namespace testing_support {

struct Maze : Lighthouse {
  using Lighthouse::Lighthouse;

  void Open() {
    Arrive("88");
    StartTheGame();
  }

  /// Turns to the television, and starts a game from its start panel.
  void StartTheGame() {
    ShowTheCard();
    TapKey(engine::key::kSpace, 2.3f);
    ASSERT_FALSE(stage["scene/game/camera/start"].IsActive()) << "Space starts the game";
  }

  /// Turns to the television, and waits until its start panel takes a press.
  void ShowTheCard() {
    Use("television");
    ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
    stage.Run(1.2f);
  }

  engine::Object& Diver() { return stage["scene/game/world/diver"]; }
  engine::Vec2 At() { return engine::Vec2(Diver().LocalPosition()); }
  arcade::s88_zombie& Boot(const std::string& name) {
    return stage["scene/game/world/boots/" + name + "/boot"].Get<arcade::s88_zombie>();
  }
  int PearlsShown() { return testing_support::ShownChildren(stage["scene/game/camera/pearls"]); }
  void Shoot() { TapKey(engine::key::kSpace, 0.75f); }

  /// Up out of the entrance and right to the long corridor, where the first boot comes down to meet him.
  void WalkToTheColumn() {
    ASSERT_TRUE(HoldKeyUntil('w', [&] { return At().y > -0.3f; }));
    ASSERT_TRUE(HoldKeyUntil('d', [&] { return At().x > 4.4f; }));
    stage.Run(0.5f);
    TapKey('w');
  }

  /// What the maze's camera shows, in the maze's own units.
  engine::Box Seen() {
    const engine::View view = stage["scene/game/camera"].Get<engine::Camera>().GetView();
    const engine::Vec2 maze = stage["scene/game/world"].Position();
    return {view.ToWorld(view.picture.min) - maze, view.ToWorld(view.picture.max) - maze};
  }
};

}  // namespace testing_support
