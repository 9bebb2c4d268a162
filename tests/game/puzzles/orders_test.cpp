// The puzzles that are solved by a setting or an order, each in the smallest scene that can hold it.

#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

// Sets up small puzzle scenes, each with the objects "right" and "wrong" hidden at first, and
// judges a puzzle by which of the two it shows. Open loads the scene and makes its game manager
// the current one, so Game() is used only after it. Input comes either from Hold, which presses a
// button for a time, or from ShowAnew, which switches an object on again to set its component
// going. The text given to Open must begin with a line break, because the shared objects before it
// end without one.
struct Orders : testing::Test {
  void Open(const std::string& objects) {
    stage.Open("- {name: game, with: [GameManager]}\n- {each: {n: [right, wrong]}, name: $n, active: false}" +
               objects);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  void Hold(const std::string& button, float seconds) {
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage.Run(seconds);
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
  }

  void ShowAnew(const std::string& path, float wait = 0.2f) {
    // Hidden first, because an object that is already shown would not be switched on again by Show
    // alone.
    stage[path].Hide();
    stage[path].Show();
    stage.Run(wait);
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  testing_support::Stage stage;
};

TEST_F(Orders, KnobsComeRoundAgainAndStayPutOnceRight) {
  Open(R"(
- name: panel
  active: false
  with: [AudioSource, s14_machineBig: {_successShowObject: /right}]
  children:
    - {name: chooseArrow}
    - {name: close}
    - {name: knob, children: [{each: {n: 0..5}, name: $n, with: [s14_machineBigClick]}]}
)");
  ShowAnew("panel");
  // Each character is one press of that knob. Knob 3 gets four and comes round to where it began;
  // the final 1 comes after all the others, when the setting is already right.
  for (const char knob : std::string("000112333344451")) Hold(std::string("panel/knob/") + knob, 0.3f);
  EXPECT_TRUE(Sees("right"));
  EXPECT_FALSE(Sees("panel/close"));
  // Knob 1 was pressed twice early on and once at the end; 180 is the work of the first two alone.
  EXPECT_FLOAT_EQ(stage["panel/knob/1"].LocalAngle(), 180);
}

TEST_F(Orders, StripsWrapAndOpenOnlyWithAllFourInPlace) {
  Open(R"(
- name: lock
  active: false
  with: [s27_boxBig: {_code: [a, b, c, d], _sound1: ., _sound2: slide, _successShow: /right}]
  children:
    - {each: {n: [a, b, c, d], y: [0.6, -2.9, 2.6, -1.4]}, name: $n, at: [0, $y]}
    - {name: slide}
    - {name: down, with: [SpriteRenderer, s27_bigBoxButton: {_num: 1}]}
)");
  ShowAnew("lock");
  Hold("lock/down", 0.3f);
  // Strip b starts at -2.9, near the bottom, so being at 6.5 after one short press means it
  // wrapped round to the top.
  EXPECT_NEAR(stage["lock/b"].LocalPosition().y, 6.5, 0.1);
  EXPECT_FALSE(Sees("right"));
  Hold("lock/down", 2);
  EXPECT_TRUE(Sees("right"));
  EXPECT_FALSE(Sees("lock/slide"));
}

TEST_F(Orders, BulbsAreJudgedOnlyWhenAllAreLit) {
  Open("\n- {name: judge, active: false, with: [s32_BulbShow: {_correct: /right, _wrong: /wrong}]}");
  for (const auto& [order, outcome] : {std::pair{"32140", ""}, {"12345", "wrong"}, {"32145", "right"}}) {
    // The five characters go into slots 82 to 86. 32140 leaves a 0 in slot 86, a bulb not yet lit,
    // so neither outcome may show.
    for (int i = 0; i < 5; ++i) Game()._save_scene[82 + i] = order[i] - '0';
    // The round with 12345 leaves this shown, and it would spoil the next one.
    stage["wrong"].Hide();
    ShowAnew("judge");
    for (const std::string_view shown : {"right", "wrong"}) EXPECT_EQ(Sees(shown), shown == outcome) << order;
  }
}

TEST_F(Orders, GemsInAWrongOrderComeBackForAnotherTry) {
  Open(R"(
- {name: 5gem, children: [{each: {n: 1..5}, name: $n, children: [{each: {g: 0..4}, name: $g, active: false}]}]}
- {name: sockets, children: [{each: {n: 1..5}, name: $n, children: [{name: set, active: false, with: [s57_showGem]}]}]}
- name: ifAllGemInsert
  children:
    - {name: judge, active: false, with: [s57_allGemOnDoor: {_correctObject: /right, _wrongObject: /wrong, _soundWrong: /wrong}]}
)");
  const auto fill = [&](std::array<int, 5> items) {
    for (int i = 0; i < 5; ++i) {
      // The item in use has to be set before its socket is shown, so each socket takes a different
      // gem.
      Game()._useItemsNum = items[i];
      ShowAnew("sockets/" + std::to_string(i + 1) + "/set");
    }
    stage.Run(1.2f);
  };
  fill({92, 93, 94, 95, 96});
  EXPECT_TRUE(Sees("wrong") && !Sees("right"));
  EXPECT_EQ(Game()._save_items[96], state::kInBag);
  EXPECT_EQ(Game()._save_scene[185], 0);
  // Fills the same sockets again in the same scene, which works only if the wrong try gave the
  // gems back and emptied them.
  fill({96, 93, 95, 92, 94});
  EXPECT_TRUE(Sees("right"));
  EXPECT_EQ(Game()._save_scene[178], 1);
}

TEST_F(Orders, BricksOpenOnlyToTheDrawnPair) {
  Open(R"(
- {name: slide, active: false, with: [s76_brickCode]}
- name: wall
  active: false
  with: [s77_brickManager: {_correctShow: /right}]
  children: [{each: {n: 0..9}, name: $n, children: [{name: in, active: false, with: [s77_brick: {_manager: /wall}]}]}]
)");
  // Takes all bricks out, opens the wall anew and pushes the bricks in the order given. It does
  // not hide "right" again, so the order that opens the wall has to be tried last.
  const auto opens = [&](const std::string& digits) {
    for (Object& brick : stage["wall"].Children()) brick.Child(0).Hide();
    ShowAnew("wall");
    for (const char digit : digits) ShowAnew(std::string("wall/") + digit + "/in");
    return Sees("right");
  };
  // Nothing has been drawn yet, as the slide has not been shown.
  EXPECT_FALSE(opens("1254896073"));
  ShowAnew("slide");
  // The two saved numbers are joined into one order of presses: 12548 and 96073 would give
  // 1254896073.
  const std::string pair = std::to_string(Game()._save_scene[236]) + std::to_string(Game()._save_scene[237]);
  EXPECT_FALSE(opens("0123456789"));
  EXPECT_TRUE(opens(pair));
}

TEST_F(Orders, AWrongTenOfBricksPopsOutAndTheWallCanBeTriedAgain) {
  Open(R"(
- {name: slide, active: false, with: [s76_brickCode]}
- name: wall
  active: false
  with: [s77_brickManager: {_correctShow: /right, _wrongShow: /wrong, _bricks: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]}]
  children: [{each: {n: 0..9}, name: $n, children: [{name: in, active: false, with: [s77_brick: {_manager: /wall}]}]}]
)");
  ShowAnew("slide");
  ShowAnew("wall");
  // Unlike the helper of the test above, this leaves the wall open between tries, so the second
  // try belongs to the same visit.
  const auto press = [&](const std::string& digits) {
    for (const char digit : digits) ShowAnew(std::string("wall/") + digit + "/in");
  };
  const std::string pair = std::to_string(Game()._save_scene[236]) + std::to_string(Game()._save_scene[237]);
  press("0123456789");
  EXPECT_TRUE(Sees("wrong") && !Sees("right"));

  // The scene pops the bricks out; the same visit of the wall takes the right ten.
  for (Object& brick : stage["wall"].Children()) brick.Child(0).Hide();
  press(pair);
  EXPECT_TRUE(Sees("right"));

  // Leaving the wall half pressed leaves no brick in.
  stage["wall/3/in"].Show();
  stage["wall"].Hide();
  EXPECT_FALSE(Sees("wall/3/in"));
}

}  // namespace
