// The prize wheel, the left luggage office and the balloon gallery, played with the mouse as a player would.

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/interface/bag.h"
#include "support/engine/stage.h"

namespace {

using namespace state;

// Each test starts a new game in one scene and works it with injected mouse events, then reads the
// outcome from the game's item and cell numbers and from what the stage shows. The helpers build
// on one another: a spot is walked to, its hint clicked, and an item picked from the bag that this
// opens. Time passes only while the stage runs, so a step that needs the game to react runs it or
// waits on a condition. A failed ASSERT_ in a helper leaves that helper alone, and the test goes
// on.
struct PrizeScenes : testing::Test {
  /// Starts a new game in a scene of the arcade, with the dog along and what earlier scenes gave.
  void ArriveIn(const std::string& scene, std::vector<std::pair<int, int>> items = {}) {
    Shared<Scenes>().Open("0");
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
    Game().StartNewGame(scene);
    // The party flag, the scene names and the items are written while the loading scene is up:
    // after the new game has begun, but before the wanted scene is current and can read them.
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "load"; }));
    GameManager& game = Game();
    game._save_game[flag::kDogInParty] = 1;
    game._boyNowScene = game._dogNowScene = scene;
    game._dogFollowToNextScene = true;
    for (const auto& [item, state] : items) game._save_items[item] = state;
    ASSERT_TRUE(IsFreeIn(scene));
  }

  void Press(Vec2 point, bool down) {
    Input& input = Shared<Input>();
    input.Inject(event::MouseMove{point});
    input.Inject(event::MouseButton{0, down});
  }

  void ClickAt(Vec2 point) {
    Press(point, true);
    Shared<Input>().Inject(event::MouseButton{0, false});
    stage.Run(0.5f);
  }

  Vec2 PointOf(const std::string& path) {
    EXPECT_TRUE(stage.RunUntil([&] { return PressPointOf(stage[path]).has_value(); }, 10)) << path;
    // A function that returns a value cannot use ASSERT_, so a thing that never becomes pressable
    // is recorded as a failure and the point (0, 0) is used instead.
    return PressPointOf(stage[path]).value_or(Vec2(0));
  }

  void Click(const std::string& path) {
    PointOf(path);
    stage.Run(0.4f);
    // The point is looked up again after the pause, because the thing may have moved in the
    // meantime.
    ClickAt(PointOf(path));
  }

  /// Holds the mouse down on something until the condition holds.
  void HoldUntil(const std::string& path, const std::function<bool()>& condition) {
    Press(PointOf(path), true);
    EXPECT_TRUE(stage.RunUntil(condition, 20)) << path;
    // The button comes up even when the wait has timed out, so a failed hold does not leave it
    // pressed for the steps that follow.
    Shared<Input>().Inject(event::MouseButton{0, false});
    stage.Run(0.1f);
  }

  bool IsFreeIn(const std::string& scene) {
    return stage.RunUntil([&] { return SceneName() == scene && Game()._playerCanMove(); }, 20);
  }

  /// Walks up to a spot of the scene and uses its hint.
  void Use(const std::string& spot) {
    ASSERT_TRUE(IsFreeIn(SceneName()));
    // The walk ends a little nearer the middle than the spot itself: for a spot at x = 4 the click
    // lands at 3.4.
    const float x = stage["scene/" + spot].Position().x;
    ClickAt(CurrentView().ToScreen(Vec2(x * 0.85f, -3.6f)));
    Click("scene/" + spot + "/hint");
  }

  void UseItem(const std::string& spot, int item) {
    Use(spot);
    ASSERT_TRUE(stage.RunUntil([] { return Game()._bagOpen; }, 5));
    // Bag cells are numbered by place in the list, not by item: if 54 is third in the list, the
    // click goes to cells/2.
    const auto& list = interface::Bag()._list;
    const auto found = std::ranges::find(list, item);
    ASSERT_NE(found, list.end()) << "item " << item << " is not in the bag";
    Click(fmt::format("Canvas/bag/cells/{}", found - list.begin()));
    Click("Canvas/bag/confirm");
  }

  bool Sees(const std::string& path) { return stage[path].IsShown(); }
  int Item(int item) { return Game()._save_items[item]; }
  int Cell(int cell) { return Game()._save_scene[cell]; }

  /// The digit that a picture shows, by the number at the end of its sprite's name.
  static int DigitOf(const Object& picture) {
    const std::string name = picture.Get<SpriteRenderer>().sprite.Name();
    // Only the last character counts, so a name ending in 7 gives 7, and one ending in 12 would
    // give 2.
    return name.back() - '0';
  }

  testing_support::Stage stage;
};

TEST_F(PrizeScenes, TheWheelGivesFivePrizesAndThenNothing) {
  ArriveIn("26");
  EXPECT_TRUE(Sees("scene/while/holds")) << "the pointer is the puppet's arm";
  const std::vector<std::vector<int>> won{{50}, {51}, {54}, {55}, {56, 26}};
  for (size_t spin = 0; spin < won.size(); ++spin) {
    Use("pull");
    ASSERT_TRUE(IsFreeIn("26"));
    for (const int item : won[spin]) EXPECT_EQ(Item(item), kInBag) << "spin " << spin;
    // After the five pulls the cell reads 0, 1, 2, 3 and 3: it stops rising at 3.
    EXPECT_EQ(Cell(65), std::min<int>(spin, 3));
  }
  EXPECT_TRUE(Sees("scene/wheel/stars/2"));
  EXPECT_FALSE(Sees("scene/while/holds")) << "the arm has gone with the ticket";

  Use("pull");
  ASSERT_TRUE(IsFreeIn("26"));
  // The sixth pull must leave the earlier prizes where they were.
  EXPECT_EQ(std::ranges::count(std::vector<int>{Item(50), Item(51), Item(54), Item(55), Item(56)}, kInBag),
            5);

  UseItem("feed", 54);
  EXPECT_EQ(Item(54), kUsed);
}

TEST_F(PrizeScenes, AReviewBuildHandsOverTheHelmetWhenTheWheelGivesNothing) {
  ArriveIn("26");
  // Set after the arrival but before the first pull, this drops item 54 from the prizes, so four
  // pulls now bring all the others.
  Game()._isBanShu = true;
  for (int spin = 0; spin < 4; ++spin) {
    Use("pull");
    ASSERT_TRUE(IsFreeIn("26"));
  }
  EXPECT_EQ(Item(54), kNotFound);
  for (const int item : {50, 51, 55, 56, 26}) EXPECT_EQ(Item(item), kInBag) << item;
  EXPECT_EQ(Cell(65), 3);
}

TEST_F(PrizeScenes, TheDogFindsTheLabelAndTheStripsOpenTheTrunk) {
  ArriveIn("27");
  Use("trunk");
  EXPECT_FALSE(Sees("scene/trunkLock")) << "no label, no luggage";

  Click("Canvas/headIcon/dog");
  Use("fetch/take");
  ASSERT_TRUE(stage.RunUntil([&] { return Cell(95) == 4; }, 10));
  ASSERT_TRUE(IsFreeIn("27"));
  // The click lands beside the boy, which brings the dog close enough for the hint to come up.
  ClickAt(CurrentView().ToScreen(Vec2(Game()._boy->Position()) + Vec2(0.8f, 0)));
  Click("player/other/dogGiveItem/tips");
  ASSERT_TRUE(stage.RunUntil([&] { return Item(52) == kInBag; }, 10));

  UseItem("giveLabel", 52);
  EXPECT_EQ(Cell(72), 1);
  Use("lock");
  ASSERT_TRUE(Sees("scene/trunkLock"));

  const std::array targets{4, 7, 2, 9};
  // The digit in a strip's window, once it sits squarely there.
  const auto reading = [&](int strip) {
    const Object& moving = stage[fmt::format("scene/trunkLock/strips/w{}/strip", strip)];
    for (const Object& digit : moving.Children()) {
      // A digit is in the window when its own offset cancels the strip's: with the strip at 2.0
      // and the digit at -1.9 the sum is 0.1, which counts. Between two digits nothing matches and
      // the result is -1, so the hold goes on.
      if (std::abs(moving.LocalPosition().y + digit.LocalPosition().y) < 0.15f) return DigitOf(digit);
    }
    return -1;
  };
  EXPECT_EQ(reading(0), 0);
  for (int strip = 0; strip < 4; ++strip) {
    HoldUntil(fmt::format("scene/trunkLock/strips/w{}/arrows/up", strip),
              [&] { return reading(strip) == targets[strip] || Cell(71) == 1; });
    EXPECT_EQ(Cell(71), strip == 3 ? 1 : 0) << "after strip " << strip;
  }
  ASSERT_TRUE(IsFreeIn("27"));
  EXPECT_FALSE(Sees("scene/trunkLock"));
  EXPECT_EQ(Item(27), kInBag);
  EXPECT_EQ(Item(46), kInBag);
}

TEST_F(PrizeScenes, TheBalloonsTellTheCaseItsNumber) {
  ArriveIn("28", {{51, kInBag}});
  Use("caseShut");
  EXPECT_FALSE(Sees("scene/caseLock")) << "the case waits for a round";
  UseItem("load", 51);
  EXPECT_EQ(Cell(97), 1);

  // Kept for the end of the test, to show that opening the case leaves this cell alone.
  const int cash_box = Cell(11);
  const std::string game = "scene/gallery/game/";

  // A miss, and away while the cork still falls: the gallery can be left half way, and starts afresh.
  Use("gun");
  HoldUntil(game + "down", [&] { return stage[game + "aim"].Position().y < -1.1f; });
  Click(game + "shot");
  // Pressed without the extra pause that Click makes, so that the cork is still on its way.
  ClickAt(PointOf("scene/gallery/close"));
  ASSERT_TRUE(IsFreeIn("28"));
  Use("gun");
  EXPECT_TRUE(Sees(game + "icons/4")) << "five corks again";
  for (const Object& cork : stage[game + "corks"].Children()) EXPECT_FALSE(cork.IsShown()) << cork.Name();
  std::map<std::string, int> code;
  for (Object& balloon : stage[game + "balloons"].Children()) {
    Object& body = balloon.Child(0);
    // The digits are keyed by the balloon's sprite, which stands for its colour. Two digits on one
    // colour would share a key and count once.
    if (body.Child(1).IsShown()) code[body.Get<SpriteRenderer>().sprite.Name()] = DigitOf(body.Child(1));
  }
  ASSERT_EQ(code.size(), 4u) << "four balloons carry digits, one of each colour";

  // Aim at a cream balloon that carries nothing, and spend all five corks on it.
  const Vec2 cream = stage[game + "balloons/7"].Position();
  // The aim moves in steps and may pass the exact spot, so each hold ends on reaching or crossing
  // the line.
  HoldUntil(game + "left", [&] { return stage[game + "aim"].Position().x <= cream.x; });
  HoldUntil(game + "up", [&] { return stage[game + "aim"].Position().y >= cream.y; });
  for (int shot = 0; shot < 5; ++shot) {
    Click(game + "shot");
    stage.Run(1);
  }
  EXPECT_FLOAT_EQ(stage[game + "balloons/7/body"].LocalScale().x, 0) << "it burst";
  EXPECT_FALSE(Sees(game + "icons/0"));
  Click(game + "done");
  ASSERT_TRUE(IsFreeIn("28"));

  Use("case");
  ASSERT_TRUE(Sees("scene/caseLock"));
  const std::array colours{"red", "amber", "teal", "violet"};
  for (int dial = 0; dial < 4; ++dial) {
    const std::string path = fmt::format("scene/caseLock/lock/{}/", dial);
    const int wanted = code.at(fmt::format("28_gallery#b_{}", colours[dial]));
    // Ten turns at most, so a dial that never shows the digit fails the check below instead of
    // looping for ever.
    for (int turns = 0; turns < 10 && DigitOf(stage[path + "pic1"]) != wanted; ++turns)
      Click(path + "arrow/down");
    EXPECT_EQ(DigitOf(stage[path + "pic1"]), wanted);
  }
  ASSERT_TRUE(IsFreeIn("28"));
  EXPECT_EQ(Cell(96), 1);
  EXPECT_EQ(Item(28), kInBag);
  EXPECT_FALSE(Sees("scene/caseLock"));
  EXPECT_EQ(Cell(11), cash_box) << "the ticket office keeps its own number";
}

}  // namespace
