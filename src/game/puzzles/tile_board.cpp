#include "game/puzzles/tile_board.h"

#include <array>

namespace puzzles::tiles {
namespace {

/// The ways into the board from the left, bottom, right and top. The posts of a side count up along the way
/// in of the side before it.
constexpr std::array kInward{Way::kRight, Way::kUp, Way::kLeft, Way::kDown};

Way Inward(int side) { return kInward[Wrap(side, std::ssize(kInward))]; }

/// The tile that lies `depth` steps in from a post.
int TileOnLine(int post, int depth) {
  const int along = post % kSide, last = kSide - 1;
  switch (Aim(post)) {
    case Way::kRight:
      return kSide * along + depth;
    case Way::kUp:
      return kSide * (last - depth) + along;
    case Way::kLeft:
      return kSide * (last - along) + last - depth;
    default:
      return kSide * depth + last - along;
  }
}

}  // namespace

Board Drawn(std::string_view rows) {
  Board board;
  int tile = 0;
  for (const char mark : rows) {
    if (mark != ' ') board.set(tile++, mark == 'X');
  }
  return board;
}

Way Aim(int post) { return Inward(post / kSide); }

int Pushed(int post, Way way) {
  const int side = post / kSide;
  if (way == Inward(side - 1)) return Wrap(post + 1, kPosts);
  if (way == Inward(side + 1)) return Wrap(post - 1, kPosts);
  if (way == Inward(side)) return Wrap((side + 3) * kSide - 1 - post % kSide, kPosts);
  return post;
}

std::optional<int> Landing(const Board& board, int post) {
  std::optional<int> landing;
  for (int depth = 0; depth < kSide && !board[TileOnLine(post, depth)]; ++depth)
    landing = TileOnLine(post, depth);
  return landing;
}

}  // namespace puzzles::tiles
