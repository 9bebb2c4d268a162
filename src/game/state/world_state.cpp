/*
 * Sets the starting values of the player's progress, at construction and again for a new game.
 */
#include "game/state/world_state.h"

#include "engine/core/chance.h"
#include "game/state/named_cells.h"

namespace state {
namespace {

void LayJunctions(auto& cells) {
  constexpr std::array kSettings{0, 1, 2, 0, 0, 3, 3, 0, 1, 0};
  for (int index = cell::kFirstJunction; const int setting : kSettings) cells[index++] = setting;
}

}  // namespace

WorldState::WorldState() {
  LayJunctions(_save_scene);
  // These mean nothing among the game cells, but saves carry them.
  LayJunctions(_save_game);
  _save_game[flag::kSoundVolume] = _save_game[flag::kMusicVolume] = 100;
}

void WorldState::_resetSave() {
  _boyNowScene = "1";
  _dogNowScene = "100";
  _boyNowPosition = _dogNowPosition = Vec2(0);
  _choosePlayer = 0;
  _save_items = {};
  _save_scene = {};
  // Clears only this range of flags, both ends included, because _save_game also holds the
  // volumes, which outlast a new game.
  for (int index = flag::kSavingBlocked; index <= flag::kDogStays; ++index) _save_game[index] = 0;
  _save_scene[cell::kCashBoxCode] = RandomInt(500, 1000);
  // Has to follow the clearing of _save_scene, which wipes the junctions too.
  LayJunctions(_save_scene);
}

}  // namespace state
