#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/state/cells.h"

namespace state {

/// The player's progress, and where the next scene change leads.
struct WorldState {
  WorldState();

  /// Starts a new game. The volumes stay, and the caller says where to go.
  void _resetSave();

  ItemCells _save_items;
  SceneCells _save_scene;
  GameCells _save_game;

  /// The scene that each character is in, and where in it it was last seen.
  std::string _boyNowScene, _dogNowScene;
  Vec2 _boyNowPosition{0}, _dogNowPosition{0};
  /// 0 for the boy, 1 for the dog.
  int _choosePlayer = 0;

  /// What the transition scene opens next.
  std::string _nextScene;
  int _doorNum = 0;
  /// Whether the characters come in at arrival point `_doorNum`, or where they were last seen.
  bool _atDoor = false;
  bool _dogFollowToNextScene = false;
};

}  // namespace state
