/*
 * Checks the arrow's steps and the shots' landings on a six by six board as plain functions, with
 * no scene. Posts 0 to 23 run down the left side, along the bottom, up the right and back along
 * the top; tiles count row by row from the top left.
 */
#include "game/puzzles/tile_board.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace puzzles::tiles {
namespace {

TEST(TileBoard, TheArrowRoundsCornersJumpsAcrossAndIgnoresAnOutwardPush) {
  // A post, and where up, down, left and right lead from it.
  constexpr std::array<int, 5> kMoves[]{{0, 23, 1, 0, 17},    {5, 4, 6, 5, 12},    {6, 23, 6, 5, 7},
                                        {11, 18, 11, 10, 12}, {12, 13, 11, 5, 12}, {17, 18, 16, 0, 17},
                                        {18, 18, 11, 19, 17}, {23, 23, 6, 0, 22}};
  // From post 5, at the foot of the left side, down rounds the corner to 6, right jumps across to
  // 12 and left, being outward, stays at 5.
  for (const auto& move : kMoves) {
    const int post = move[0];
    EXPECT_EQ((std::array{post, Pushed(post, Way::kUp), Pushed(post, Way::kDown), Pushed(post, Way::kLeft),
                          Pushed(post, Way::kRight)}),
              move);
  }
}

TEST(TileBoard, ShotsFillALineFromItsFarEndUntilItIsFull) {
  const std::pair<int, std::vector<int>> lines[]{{1, {11, 10, 9, 8, 7, 6}},
                                                 {7, {1, 7, 13, 19, 25, 31}},
                                                 {13, {24, 25, 26, 27, 28, 29}},
                                                 {19, {34, 28, 22, 16, 10, 4}}};
  for (const auto& [post, expected] : lines) {
    Board board;
    for (const int tile : expected) {
      ASSERT_EQ(Landing(board, post), tile) << "from post " << post;
      board.set(tile);
    }
    EXPECT_EQ(Landing(board, post), std::nullopt);
  }
}

TEST(TileBoard, AShotNeverReachesTheGapsBehindATile) {
  const Board board = Drawn("X..X.. ...... ...... ...... ...... ......");
  // Tiles 0 and 3 are filled. From the left, 0 blocks the very entry; from the right, a shot
  // passes 5 and stops at 4, against 3.
  EXPECT_EQ(Landing(board, 0), std::nullopt);
  EXPECT_EQ(Landing(board, 17), 4);
}

}  // namespace
}  // namespace puzzles::tiles
