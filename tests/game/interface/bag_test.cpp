/*
 * Turns the bag's pages to the end and back with mouse, touch and pad, after putting a fixed list
 * of items in the bag. A page is recognised by the picture in its first cell, which is looked up
 * in that same list, so the list must keep the order in which the bag lays its items out. The page
 * buttons are checked at both ends.
 */
#include "game/state/game_manager.h"
#include "support/player/player.h"
#include "support/player/sight.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

/// Items that have pictures, enough for four pages of nine.
constexpr std::array kItems{0,  1,  2,  3,  23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 46, 50,
                            51, 52, 54, 55, 56, 73, 74, 75, 77, 90, 92, 93, 94, 95, 96, 101};

class Bag : public testing::TestWithParam<Way> {
 protected:
  /// The item whose picture the first cell shows.
  int FirstShown() {
    const Object& first = player.Thing("Canvas/bag/icons").Child(0);
    for (const int item : kItems) {
      if (ShowsItem(first, item)) return item;
    }
    // No item of the list is -1, so an empty or unfamiliar first cell fails the comparison instead
    // of passing for a page.
    return -1;
  }

  Player player{GetParam().make(), 21};
};

TEST_P(Bag, TurnsEachPageOnAndBackAgain) {
  player.Launch();
  player.NewGame();
  player.SkipOpening();
  player.ArriveIn("1");
  for (const int item : kItems) state::Game()._save_items[item] = state::kInBag;

  player.OpenBag();
  // With nine cells to a page the pages start at indices 0, 9, 18 and 27, which are items 0, 28,
  // 54 and 93; the 32 items leave five for the last page.
  const std::array kFirstOfEachPage{kItems[0], kItems[9], kItems[18], kItems[27]};
  EXPECT_FALSE(player.Sees("Canvas/bag/leftPageButton"));
  for (size_t page = 1; page < kFirstOfEachPage.size(); ++page) {
    player.TurnBagPage(1);
    EXPECT_EQ(FirstShown(), kFirstOfEachPage[page]) << "page " << page + 1;
  }
  EXPECT_FALSE(player.Sees("Canvas/bag/rightPageButton")) << "the fourth page is the last";
  for (size_t page = kFirstOfEachPage.size() - 1; page > 0; --page) {
    player.TurnBagPage(-1);
    EXPECT_EQ(FirstShown(), kFirstOfEachPage[page - 1]) << "back to page " << page;
  }
  EXPECT_FALSE(player.Sees("Canvas/bag/leftPageButton"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Bag, testing::Values(kMouseWay, kTouchWay, kPadWay), NameOfWay);

}  // namespace
}  // namespace walkthrough
