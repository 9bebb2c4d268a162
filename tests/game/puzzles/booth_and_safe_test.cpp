// The arcade's puppet, its parlour and its safe, each in the smallest scene that can hold it.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/keys.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

// Runs the puppet booth, the parlour, the tasters and the safe without the scenes around them.
// Each test opens a few objects, sets the save cells and items that the puzzle reads, and lets
// time pass so that the puzzle can notice. Success shows in the `shown` and `moved` markers, which
// start hidden and which the puzzles are given as their targets. Components that read the save
// when they appear start inactive, so a test can prepare it before calling Show.
struct Arcade : testing::Test {
  void Open(const std::string& objects) {
    // The fixed part ends without a line break, so `objects` has to begin with one, or its first
    // entry would run on from the last line here.
    stage.Open("- {name: game, with: [GameManager]}\n- {each: {n: [shown, moved]}, name: $n, active: false}" +
               objects);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  void Press(const std::string& button, float wait) {
    Object& object = stage[button];
    // The listeners are told directly, without a pointer position, so the buttons need neither a
    // camera nor a collider. A `wait` of 0 returns while the press is still having its effect.
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage.Frames();
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
    stage.Run(wait);
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  testing_support::Stage stage;
};

constexpr std::string_view kBooth = R"y(
- name: booth
  active: false
  with: [s17_puppet: {_move: /moved, _collider: hanging, _changePuppetPosition: /shown}]
  children: [{name: hanging}]
)y";

TEST_F(Arcade, ThePuppetLeavesTheBoothOnlyWhenAllSevenPiecesAreIn) {
  Open(std::string(kBooth));
  stage["booth"].Show();
  // Items 23 to 28 are six of the seven pieces; item 29 follows below.
  for (int item = 23; item <= 28; ++item) Game()._save_items[item] = state::kUsed;
  stage.Run(1);
  EXPECT_TRUE(Sees("booth/hanging"));
  EXPECT_EQ(Game()._save_scene[50], 0);

  Game()._save_items[29] = state::kUsed;
  stage.Run(0.55f);
  EXPECT_EQ(Game()._save_scene[50], 1);
  EXPECT_TRUE(Sees("moved"));
  EXPECT_FALSE(Sees("booth/hanging") || Sees("shown"));
}

TEST_F(Arcade, ThePuppetStandsByTheShutterOnALaterVisit) {
  Open(std::string(kBooth));
  Game()._save_scene[50] = 1;
  stage["booth"].Show();
  stage.Frames();
  EXPECT_TRUE(Sees("shown"));
  EXPECT_FALSE(Sees("booth/hanging"));
  stage.Run(1);
  EXPECT_FALSE(Sees("moved")) << "he does not dance off a second time";
}

TEST_F(Arcade, TheParlourOpensWhenAllFourThingsAreRightAndOnlyOnce) {
  Open("\n- {name: watcher, active: false, with: [s23_load: {_object: /shown}]}");
  stage["watcher"].Show();
  const auto opens = [&](std::array<int, 5> cells) {
    // Fills cells 53 to 57. The first four are the things that must be right, and a 1 in the last,
    // cell 57, keeps the parlour from opening again. The marker is hidden before each wait, so the
    // answer belongs to these cells alone.
    for (int i = 0; i < 5; ++i) Game()._save_scene[53 + i] = cells[i];
    stage["shown"].Hide();
    stage.Run(0.6f);
    return Sees("shown");
  };
  EXPECT_FALSE(opens({1, 1, 0, 1, 0}));
  EXPECT_TRUE(opens({1, 1, 1, 1, 0}));
  EXPECT_FALSE(opens({1, 1, 1, 1, 1})) << "the tasters are seated already";
}

TEST_F(Arcade, TheTastersArePleasedWhenEveryOneHasHisOwnFlavour) {
  Open(R"y(
- name: tasters
  with: [s23_taste: {_showObject: /shown, _taste: [0, 1, 2, 3, 4]}]
  children:
    - each: {n: 0..4}
      name: $n
      with: [Animator: {states: {waiting: {}, vanilla: {clip: "1_1"}, pleased: {clip: "1_2"}}}]
)y");
  const auto serve = [&](int taster, const char* state) {
    stage["tasters/" + std::to_string(taster)].Get<Animator>().Play(state);
  };
  for (int taster = 0; taster < 4; ++taster) serve(taster, "pleased");
  serve(4, "vanilla");
  stage.Run(0.5f);
  EXPECT_FALSE(Sees("shown"));
  serve(4, "pleased");
  stage.Run(0.3f);
  EXPECT_TRUE(Sees("shown"));

  stage["shown"].Hide();
  // All five tasters are still in their pleased state, so this cell is what keeps the marker from
  // coming back.
  Game()._save_scene[61] = 1;
  stage.Run(0.5f);
  EXPECT_FALSE(Sees("shown")) << "once pleased, they are not judged again";
}

constexpr std::string_view kSafe = R"y(
- name: safe
  active: false
  with:
    - s22_safeCase: {_CodeCircle: [r0, r1, r2], _CodeCircleBG: [g0, g1, g2], _sound1: clunk, _sound2: chime,
                     _close: close, _codeRightShow: /shown}
  children:
    - {each: {n: 0..2}, name: "r$(n)"}
    - {each: {n: 0..2}, name: "g$(n)", active: false}
    - {each: {n: [clunk, chime, close]}, name: $n, active: false}
    - {each: {n: [left, right, up, down]}, name: $n, with: [SpriteRenderer, s22_safeCaseButton]}
)y";

TEST_F(Arcade, TheSafeOpensWithEachRingInItsNotch) {
  Open(std::string(kSafe));
  stage["safe"].Show();
  EXPECT_TRUE(Sees("safe/g0"));
  for (const char* button :
       {"right", "right", "down", "right", "right", "right", "down", "left", "left", "left"})
    Press("safe/" + std::string(button), 0.5f);
  // A press turns a ring by 36 degrees, and right turns it down from 0: two presses make -72, read
  // as 288, and three make -108, read as 252.
  EXPECT_FLOAT_EQ(stage["safe/r0"].LocalAngle(), 288);
  EXPECT_FLOAT_EQ(stage["safe/r1"].LocalAngle(), 252);
  EXPECT_TRUE(Sees("safe/g2") && !Sees("safe/g0"));
  EXPECT_TRUE(Sees("safe/close"));
  // The fourth left brings the third ring to 4 * 36 = 144, its notch. With no wait the ring is
  // still turning when the close button is checked.
  Press("safe/left", 0);
  EXPECT_FALSE(Sees("safe/close")) << "not while a ring turns";
  stage.Run(1);
  EXPECT_TRUE(Sees("shown"));
  EXPECT_FALSE(Sees("safe"));
}

TEST_F(Arcade, TheEarTrumpetHearsOnlyTheChosenRing) {
  Open(std::string(kSafe));
  stage["safe"].Show();
  const auto hears = [&](const char* button) {
    stage["safe/clunk"].Hide();
    stage["safe/chime"].Hide();
    Press(std::string("safe/") + button, 0.5f);
    return Sees("safe/chime") ? "chime" : Sees("safe/clunk") ? "clunk" : "nothing";
  };
  EXPECT_STREQ(hears("right"), "nothing") << "not without the trumpet";
  Game()._save_items[46] = state::kUsed;
  // This is the second press right, so ring 0 reaches 288, the notch from the opening test, and
  // chimes. Ring 1 then goes one step right and back, and neither place is its notch.
  EXPECT_STREQ(hears("right"), "chime");
  EXPECT_STREQ(hears("down"), "nothing");
  EXPECT_STREQ(hears("right"), "clunk");
  EXPECT_STREQ(hears("left"), "clunk") << "back at 0, not in its notch";
  EXPECT_FLOAT_EQ(stage["safe/r1"].LocalAngle(), 0);
}

TEST_F(Arcade, TheSafesButtonsRestAfterEachPressAndTheArrowKeysTurnItWhenNoPanelIsOpen) {
  Open(std::string(kSafe));
  stage["safe"].Show();
  Press("safe/left", 0);
  Press("safe/left", 0.5f);
  // One step of 36 instead of 72 shows that a press during the cool-down is dropped, not saved for
  // later.
  EXPECT_FLOAT_EQ(stage["safe/r0"].LocalAngle(), 36) << "the second press came during the cool-down";
  EXPECT_FLOAT_EQ(stage["safe/left"].Get<SpriteRenderer>().color.r, 1);

  const auto tap_right = [&] {
    testing_support::Perform(stage, {event::Key{key::kRight, true}});
    stage.Run(0.2f);
    testing_support::Perform(stage, {event::Key{key::kRight, false}});
    stage.Run(0.5f);
  };
  Game()._menuOpen = true;
  tap_right();
  EXPECT_FLOAT_EQ(stage["safe/r0"].LocalAngle(), 36) << "the keys belong to the menu while it is open";
  Game()._menuOpen = false;
  tap_right();
  EXPECT_FLOAT_EQ(stage["safe/r0"].LocalAngle(), 0);
}

}  // namespace
