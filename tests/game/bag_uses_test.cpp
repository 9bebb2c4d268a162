// What the boy does with things from his bag by himself: reads the picture book, and puts on the helmet.

#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/interface/bag.h"
#include "game/state/named_cells.h"
#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using interface::UI_bag;
using state::Game;

struct BagUses : Playing {
  /// Puts the first items of the world into the bag, and opens it from its icon.
  void OpenWith(int count) {
    // Fourteen items, so count may be at most 14. The numbers skip from 3 to 23, which makes the
    // tenth item 28.
    constexpr std::array kItems{0, 1, 2, 3, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (int i = 0; i < count; ++i) Game()._save_items[kItems[i]] = state::kInBag;
    Click("Canvas/bagIcon");
  }

  // One step of the stick: it is held for just three frames, since a stick held longer moves
  // again, and is then centred before the next push. A y of -1 points to the row below.
  void Push(Vec2 stick) {
    Input& input = Shared<Input>();
    input.Inject(event::PadMove{PadAxis::kLeftX, stick.x});
    input.Inject(event::PadMove{PadAxis::kLeftY, stick.y});
    stage.Frames(3);
    input.Inject(event::PadMove{PadAxis::kLeftX, 0});
    input.Inject(event::PadMove{PadAxis::kLeftY, 0});
    stage.Run(0.3f);
  }

  int ShownPictures() {
    int shown = 0;
    for (const Object& picture : stage["Canvas/bag/icons"].Children()) shown += picture.IsActive();
    return shown;
  }

  UI_bag& TheBag() { return stage["Canvas/bag"].Get<UI_bag>(); }

  /// Opens the bag from its icon and chooses the first item.
  void ChooseFirst() {
    // Cell 0 holds the wanted item only because the tests that call this put a single item in the
    // bag.
    Click("Canvas/bagIcon");
    Click("Canvas/bag/cells/0");
  }
};

TEST_F(BagUses, ThePictureBookIsReadAnywhereAndClosedByItsKnob) {
  StartInPlace();
  Game()._save_items[90] = state::kInBag;
  ChooseFirst();
  ASSERT_TRUE(Sees("Canvas/bag/confirm"));
  Click("Canvas/bag/confirm");
  EXPECT_FALSE(Sees("Canvas/bag"));
  // The bag closes at once, but the book may take up to a second to open.
  ASSERT_TRUE(stage.RunUntil([&] { return Game()._bigPicOpen; }, 1));
  EXPECT_TRUE(Sees("Main Camera/openBagUseItems/58book/bookCover"));
  EXPECT_FALSE(Game()._playerCanMove());
  Click("Main Camera/openBagUseItems/58book/close");
  EXPECT_FALSE(Game()._bigPicOpen);
  EXPECT_TRUE(IsFree());
  EXPECT_EQ(Game()._save_items[90], state::kInBag) << "the book is kept";
}

TEST_F(BagUses, WhereAnItemHasNoUseOfItsOwnTheBagSaysHowItemsAreUsedOnThings) {
  StartInPlace(R"(
    - {use: itemSpot, name: box, at: [3, -3.8], item: 3, lacking: [5], children: [{use: act, cells: [3]}]})");
  // The bag lists item 3 before item 90, so the winding key is in cell 0 and the book in cell 1.
  Game()._save_items[3] = Game()._save_items[90] = state::kInBag;
  // Both parts are needed: the panel must be seen, and its text must be the line from the game's
  // own table.
  const auto says_how = [&] {
    return Sees("Canvas/bag/howTo") &&
           stage["Canvas/bag/howTo/Text"].Get<Label>().text == Game()._array_UI.Last("bagHowTo", "");
  };
  Click("Canvas/bagIcon");
  EXPECT_FALSE(says_how()) << "before anything is chosen";
  Click("Canvas/bag/cells/0");
  EXPECT_TRUE(says_how()) << "the winding key goes on something";
  EXPECT_FALSE(Sees("Canvas/bag/confirm"));
  Click("Canvas/bag/cells/1");
  EXPECT_FALSE(says_how()) << "the book is read from here";
  EXPECT_TRUE(Sees("Canvas/bag/confirm"));
  Click("Canvas/bag/close");
  ASSERT_TRUE(stage.RunUntil([&] { return IsFree(); }, 2));

  // The same cell 0 as before, but now the box has opened the bag and asks for item 3, so the
  // button takes the place of the hint.
  Use("box");
  ASSERT_TRUE(stage.RunUntil([&] { return Sees("Canvas/bag"); }, 3));
  Click("Canvas/bag/cells/0");
  EXPECT_FALSE(says_how()) << "a thing that asks takes it by the button";
  EXPECT_TRUE(Sees("Canvas/bag/confirm"));
}

TEST_F(BagUses, TheHelmetGoesOnOnlyInTheClawRoomAndOnlyOnce) {
  for (const char* scene : {"1", "30"}) {
    SCOPED_TRACE(scene);
    StartInPlace({}, scene);
    Game()._save_items[55] = state::kInBag;
    ChooseFirst();
    // Made a string first, because == on two char pointers would compare addresses and not the
    // names.
    const bool there = std::string(scene) == "30";
    ASSERT_EQ(Sees("Canvas/bag/confirm"), there);
    // In room 1 the helmet offers no button, so there is nothing further to press.
    if (!there) continue;
    Click("Canvas/bag/confirm");
    ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[state::cell::kHelmet] == 1; }, 2));
    EXPECT_EQ(Game()._save_items[55], state::kUsed);
    EXPECT_TRUE(stage.RunUntil([&] { return Sees("player/scale/body/head/hat/helmet"); }, 1));
    EXPECT_TRUE(IsFree());
  }
}

TEST_F(BagUses, TheBagOpensClearOfTheThingThatAskedAndOfEveryFace) {
  // The sprite's bounds are in its own space and are carried into the world, where parts with
  // different parents can be compared. The part must have a sprite with bounds.
  const auto drawn = [](const Object& part) {
    return part.Get<SpriteRenderer>().Bounds()->Through(part.ToWorld());
  };
  // A gap along one axis is enough, and boxes that only touch count as apart: one ending at x = 2
  // is clear of one starting there.
  const auto apart = [](const Box& a, const Box& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  };
  struct Case {
    float box, boy_from, stranger;
  };
  // Near either edge of the screen, with the boy coming from either side, and with someone else standing by
  // where the bag would otherwise open; a stranger far off the screen is as good as none.
  std::vector<Case> cases;
  // Four places and two sides make eight cases, with the stranger out of the way at 30. The two
  // added below put him 5 units inward from a box at the edge, on the side the boy comes from.
  for (const float x : {-7.5f, -2.f, 3.f, 7.5f}) {
    for (const float from : {-1.f, 1.f}) cases.push_back({x, from, 30});
  }
  cases.insert(cases.end(), {{7.5f, -1, 2.5f}, {-7.5f, 1, -2.5f}});
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("box at {}, boy from {}, stranger at {}", c.box, c.boy_from, c.stranger));
    // Doubled braces come out of fmt as single ones. The box has no picture, so a lid at the same
    // x is what the bag must not cover.
    StartInPlace(fmt::format(R"(
    - {{use: itemSpot, name: box, at: [{0}, -3.8], item: 0, lacking: [5], children: [{{use: act, cells: [3]}}]}}
    - {{image: UI/hints#ring, name: lid, at: [{0}, -3.2]}}
    - name: stranger
      at: [{1}, -3.8]
      children: [{{name: chatPosition, at: [0, 3.6]}}, {{name: face, image: UI/hints#face, at: [0, 2.9]}}])",
                             c.box, c.stranger));
    // He starts 3 units to one side of the box, kept within 8 of the middle: for a box at 7.5 and
    // a boy from the right, 10.5 becomes 8, still to its right.
    Game()._boy->SetPosition(
        Vec3(std::clamp(c.box + 3 * c.boy_from, -8.f, 8.f), -4, Game()._boy->Position().z));
    Game()._save_items[0] = state::kInBag;
    Use("box");
    ASSERT_TRUE(stage.RunUntil([&] { return Sees("Canvas/bag"); }, 3));
    stage.Run(0.2f);
    const Box icon = drawn(stage["scene/box/hint/picture"].Child(0));
    // The board and the detail plate are measured one by one, as either could cover something on
    // its own.
    for (const char* part : {"Canvas/bag/board", "Canvas/bag/detail/plate"}) {
      const Box bag = drawn(stage[part]);
      EXPECT_TRUE(apart(bag, drawn(stage["scene/lid"]))) << part << " covers the thing";
      EXPECT_TRUE(apart(bag, icon)) << part << " covers its icon";
      EXPECT_TRUE(apart(bag, drawn(stage["player/scale/body/head"]))) << part << " covers the boy's face";
      EXPECT_TRUE(apart(bag, drawn(stage["scene/stranger/face"]))) << part << " covers the stranger's face";
    }
    // Measured from the camera, so the limit holds wherever the camera has moved to.
    EXPECT_LE(std::abs(stage["Canvas/bag"].Position().x - Game()._mainCamera->Position().x), 6.4f)
        << "on the screen";
  }
}

TEST_F(BagUses, ANinthItemFillsAPageAndATenthTurnsOne) {
  for (const int count : {9, 10}) {
    SCOPED_TRACE(count);
    StartInPlace();
    OpenWith(count);
    EXPECT_EQ(ShownPictures(), 9);
    // Nine items fill the 3 by 3 page exactly and must not offer an empty second one.
    ASSERT_EQ(Sees("Canvas/bag/rightPageButton"), count > 9);
    EXPECT_FALSE(Sees("Canvas/bag/leftPageButton"));
    if (count == 9) continue;
    Click("Canvas/bag/rightPageButton");
    EXPECT_EQ(ShownPictures(), 1);
    // Turning the page also chooses its first item, which is 28, the tenth in the list.
    EXPECT_EQ(TheBag()._itemChoose, 28);
    EXPECT_TRUE(Sees("Canvas/bag/leftPageButton"));
    EXPECT_FALSE(Sees("Canvas/bag/rightPageButton"));
  }
}

TEST_F(BagUses, ThePadKeepsToItsRowAcrossPagesAndFindsAShortRowBelow) {
  StartInPlace();
  Shared<Input>().Inject(event::PadAdded{});
  // Thirteen items leave four on the second page: a full top row in cells 0 to 2, and cell 3 alone
  // below.
  OpenWith(13);
  Click("Canvas/bag/rightPageButton");
  Click("Canvas/bag/cells/3");
  Push({-1, 0});
  EXPECT_EQ(TheBag()._nowPage, 0);
  // Cells count along the rows, so cell 3 is the left end of the middle row and cell 5 its right
  // end. Going left from it turns back a page and stays in that row.
  EXPECT_EQ(TheBag()._3x3choose, 5) << "the right end of the same row";

  Click("Canvas/bag/rightPageButton");
  Click("Canvas/bag/cells/2");
  Push({0, -1});
  // Straight below cell 2 would be cell 5, which is empty on this page, so the choice falls on the
  // row's one item, in cell 3.
  EXPECT_EQ(TheBag()._3x3choose, 3) << "the row below holds one item";
}

}  // namespace
