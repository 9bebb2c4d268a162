#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "game/puzzles/way.h"

// The rules of the board of six by six tiles that is filled by shooting from its edges.
//
// Tiles are numbered row by row from the top left. The arrow has 24 posts, anticlockwise from the top of the
// left side:
//
//         23 .. 18
//       0          17
//       :          :
//       5          12
//         6  ..  11

namespace puzzles::tiles {

inline constexpr int kSide = 6;
inline constexpr int kTiles = kSide * kSide;
inline constexpr int kPosts = 4 * kSide;

using Board = std::bitset<kTiles>;

/// A board from its rows, in which "X" is a tile and "." a gap; spaces are skipped.
Board Drawn(std::string_view rows);

/// The way that a shot from a post flies.
Way Aim(int post);

/// Where a push takes the arrow: along its side and round the corners, or straight across the board.
int Pushed(int post, Way way);

/// The tile that a shot fills: the last free one before the first that is filled. None if the way in is
/// blocked.
std::optional<int> Landing(const Board& board, int post);

}  // namespace puzzles::tiles
