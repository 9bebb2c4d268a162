#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/game_manager.h"
#include "support/player/player.h"

// A chapter is a file of its own in this folder, for the scenes that it plays (see promenade.cpp). It says
// what a person means to do, never how: the same words are played by the mouse, by a finger on a phone and by
// a pad. Where one of them cannot do a step, the game is at fault, not the chapter.

namespace walkthrough {

/// A stretch of the game, from one scene to a later one. Each starts where the one before it ends.
using Chapter = void (*)(Player&);

/// The world state, for a chapter's checks and for waiting until a step has taken; what to do next comes from
/// the screen.
inline int Item(int item) { return state::Game()._save_items[item]; }
inline int Cell(int cell) { return state::Game()._save_scene[cell]; }

/// Adds a chapter; they are played in the order of `first_scene`, the number of the scene they begin in.
bool AddChapter(int first_scene, std::string_view name, Chapter chapter);

struct ChapterEntry {
  int first_scene;
  std::string name;
  Chapter play;
};
/// In the order in which they are played.
std::vector<ChapterEntry> Chapters();

}  // namespace walkthrough

/// Defines a chapter, its body being a function of `Player& player`:
///
///     WALKTHROUGH_CHAPTER(1, promenade) { player.Use("lantern"); ... }
#define WALKTHROUGH_CHAPTER(first_scene, name)                     \
  static void name##_chapter(walkthrough::Player& player);         \
  [[maybe_unused]] static const bool name##_added =                \
      walkthrough::AddChapter(first_scene, #name, name##_chapter); \
  static void name##_chapter([[maybe_unused]] walkthrough::Player& player)
