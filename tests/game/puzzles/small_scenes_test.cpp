// The one-shot checks, the fortune machine's pointer, the cart and the last picture, each in the smallest
// scene that can hold it.

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;
using state::SceneName;

// The puzzles report by showing one of four shared objects, right, wrong, sound and free, which
// start hidden. A test gives their paths to the puzzle and then looks at which are active.
struct SmallScenes : testing::Test {
  void Open(const std::string& objects) {
    stage.Open(R"(
- {name: game, with: [GameManager]}
- name: boy
  with:
    - Body: {gravity_scale: 0}
    - CircleCollider: {radius: 0.2}
    - Agent
    - Animator: {states: {stand: {}, pushStand: {}, pushWalk: {}, pullStand: {}, pullWalk: {}}}
- {each: {n: [right, wrong, sound, free]}, name: $n, active: false}
)" + objects);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
    // One object stands in for the boy, the dog and the current player, so whatever a puzzle holds
    // or moves can be read from the boy. It has to follow BecomeInstance, since Game() must by
    // then be this scene's manager.
    Game()._boy = Game()._dog = Game()._player = stage["boy"];
  }

  // Hiding first makes the showing a real change even when the object is already active, so a
  // puzzle that begins its work on being shown begins again. Values kept in the manager's cells
  // stay as they were.
  void ShowAnew(const std::string& path, float wait) {
    stage[path].Hide();
    stage[path].Show();
    stage.Run(wait);
  }

  // No time passes after the release, so a test that waits for a later effect must run the stage
  // itself. Unlike a name under one screen, the button is given by its full path.
  void Press(const std::string& button, float hold = 0.05f) {
    Object& object = stage[button];
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage.Run(hold);
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
  }

  /// Takes up the pad, as a player does by touching it.
  void UsePad() {
    testing_support::Perform(stage, {event::PadAdded{}});
    Game()._controlType = state::kPad;
  }

  void PadButton(int button) {
    testing_support::Perform(stage, {event::PadButton{button, true}, event::PadButton{button, false}});
  }

  // The stick stays where it is put, as a real one held over does, until another call moves it;
  // Stick(0) lets it go.
  void Stick(float x) { testing_support::Perform(stage, {event::PadMove{PadAxis::kLeftX, x}}); }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  testing_support::Stage stage;
};

TEST_F(SmallScenes, TheSwordIsJudgedOnlyWithAllThreePartsAndThenByTheirPlaces) {
  Open(R"(
- {name: check, active: false, with: [s44_sword: {_correctObject: /right, _wrongObject: /wrong, _soundWrong: /sound, _canMove: /free}]}
)");
  // The parts go to items 73 to 75 and the places to three scene cells. With parts 2, 2, 1 the
  // third is not ready, so the places are not judged and the result is free; with 2, 2, 2 the
  // places decide, and 1, 2, 3 is right.
  struct Case {
    std::array<int, 3> parts, places;
    const char* shown;
  };
  for (const auto& [parts, places, shown] :
       {Case{{2, 2, 1}, {1, 1, 1}, "free"}, Case{{2, 2, 2}, {1, 0, 1}, "wrong"},
        Case{{2, 2, 2}, {1, 2, 3}, "right"}}) {
    for (int i = 0; i < 3; ++i) {
      Game()._save_items[73 + i] = parts[i];
      // The three cells are not neighbours, so they are looked up in a list and not counted up
      // from the first.
      Game()._save_scene[std::array{131, 135, 137}[i]] = places[i];
    }
    // One scene serves all three cases, so the outcome shown by the last one has to be put away.
    for (const char* outcome : {"right", "wrong", "sound", "free"}) stage[outcome].Hide();
    ShowAnew("check", 0.3f);
    for (const std::string_view outcome : {"right", "wrong", "free"})
      EXPECT_EQ(Sees(outcome), outcome == shown);
    EXPECT_EQ(Sees("sound"), std::string_view(shown) == "wrong");
    // Cell 139 is not cleared between cases, which is why the right order comes last: a 1 left by
    // it could spoil the check of a later case.
    EXPECT_EQ(Game()._save_scene[139], std::string_view(shown) == "right");
    EXPECT_FALSE(Sees("check"));
  }
}

const char* const kSnake = R"(
- {each: {n: [pot1, pot2, basket]}, name: $n, with: [Animator: {states: {"0": {}, "2": {}}}]}
- {name: holes, children: [{each: {n: 1..6}, name: $n, active: false}]}
- name: snake
  active: false
  with:
    - s79_snakeMove: {_movePosition: [/holes/1, /holes/2, /holes/3, /holes/4, /holes/5, /holes/6], _successShow: /right,
        _failedShow: /wrong, _pot1: /pot1, _pot2: /pot2, _basket: /basket, _snakeWalkSound: /sound}
)";

// Cell 239 holds the snake's hole, and cell 250 + n is 1 while hole n is covered. From hole 1 he
// tries 3 and then 4; 253 covers 3, so he comes out at 4.
TEST_F(SmallScenes, TheSnakeTakesItsFirstOpenWayOut) {
  Open(kSnake);
  Game()._save_scene[239] = 1;
  Game()._save_scene[253] = 1;
  ShowAnew("snake", 0.1f);
  EXPECT_EQ(Game()._save_scene[239], 4);
  EXPECT_TRUE(Sees("holes/4") && Sees("wrong"));
  EXPECT_FALSE(Sees("snake") || Sees("holes/3"));

  // From hole 4 he goes to 1, and then, with 3 blocked, to 4 again.
  ShowAnew("snake", 0.1f);
  ShowAnew("snake", 0.1f);
  EXPECT_EQ(Game()._save_scene[239], 4);
}

TEST_F(SmallScenes, TheSnakeIsCaughtInEveryHoleWhoseTwoWaysAreBlocked) {
  Open(kSnake);
  // Row hole - 1 gives the two ways out of a hole. For hole 3 these are 6 and 1, so the loop
  // covers cells 256 and 251.
  constexpr std::array<std::array<int, 2>, 6> kWays{{{3, 4}, {4, 5}, {6, 1}, {1, 2}, {2, 6}, {5, 3}}};
  for (int hole = 1; hole <= 6; ++hole) {
    // Lids from the hole before are taken off first; otherwise they would pile up and more than
    // the two ways would be blocked.
    for (int cell = 251; cell <= 256; ++cell) Game()._save_scene[cell] = 0;
    for (const int way : kWays[hole - 1]) Game()._save_scene[250 + way] = 1;
    Game()._save_scene[239] = hole;
    stage["right"].Hide();
    stage["wrong"].Hide();
    // The catch is bracketed in time: nothing yet after 6.3 seconds, done 0.4 later. A change to
    // the length of the snake's animation steps has to keep within these bounds or move them.
    ShowAnew("snake", 6.3f);
    EXPECT_FALSE(Sees("right")) << "the catch takes its time, from hole " << hole;
    stage.Run(0.4f);
    EXPECT_TRUE(Sees("right")) << hole;
    EXPECT_FALSE(Sees("wrong") || Sees("snake")) << hole;
    EXPECT_EQ(stage["basket"].Get<Animator>().State(), "2");
    // A caught snake has gone nowhere, so his cell still names the hole he was in.
    EXPECT_EQ(Game()._save_scene[239], hole);
  }
}

TEST_F(SmallScenes, ASnakeInNoHoleGoesBackToTheFirstToBeCaughtThere) {
  Open(kSnake);
  // 0 names no hole. Though no way is covered, he counts as escaped and his cell is put to 1, a
  // hole from which the next try can work.
  Game()._save_scene[239] = 0;
  ShowAnew("snake", 0.1f);
  EXPECT_TRUE(Sees("wrong"));
  EXPECT_EQ(Game()._save_scene[239], 1);

  // These cover holes 3 and 4, the two ways from hole 1. Eight seconds are more than the catch
  // needs.
  Game()._save_scene[253] = Game()._save_scene[254] = 1;
  ShowAnew("snake", 8);
  EXPECT_TRUE(Sees("right"));
}

TEST_F(SmallScenes, TwoLidsGoOnAnyTwoHolesAndComeOffAgain) {
  Open(R"(
- {name: holes, children: [{each: {n: 1..3}, name: $n, with: [LidOnHole: {hole: $n, noneLeft: /wrong, moved: /right}]}]}
)");
  const auto press = [&](const std::string& hole) {
    stage["holes/" + hole].Tell<PointerListener>(
        [](PointerListener& listener) { listener.OnPointerDown({}); });
  };
  press("1");
  press("3");
  EXPECT_EQ(Game()._save_scene[251], 1);
  EXPECT_EQ(Game()._save_scene[253], 1);
  EXPECT_TRUE(Sees("right"));
  press("2");
  EXPECT_EQ(Game()._save_scene[252], 0) << "there are only two lids";
  EXPECT_TRUE(Sees("wrong"));
  // Pressing a covered hole lifts its lid. With 1 freed and 3 still covered, one lid is in hand
  // again, so the press on 2 that was refused before now succeeds.
  press("1");
  press("2");
  EXPECT_EQ(Game()._save_scene[251], 0);
  EXPECT_EQ(Game()._save_scene[252], 1) << "a lid taken off goes on another hole";
}

// The two lists go together by position: the pointer over gold, at x = -2, gives wrong, and over
// truth, at x = 2, gives right. It starts over gold.
const char* const kFortune = R"(
- {each: {n: [gold, truth], x: [-2, 2]}, name: $n, at: [$x, 0]}
- name: machine
  active: false
  with: [s50_computer: {_point: pointer, _pointPosition: [/gold, /truth], _chooseshow: [/wrong, /right], _button: buttons}]
  children:
    - {name: pointer, at: [-2, 0]}
    - name: buttons
      children:
        - {each: {n: [left, right, ok, cancel]}, name: $n, with: [AudioSource, s50_button: {_manager: /machine}],
           children: [{name: up}, {name: down}]}
)";

TEST_F(SmallScenes, TheFortunePointerStopsAtAnEndAndKeepsItsAnswerForTheNextTry) {
  Open(kFortune);
  const auto pointer_x = [&] { return stage["machine/pointer"].Position().x; };
  ShowAnew("machine", 0.1f);
  EXPECT_TRUE(Sees("machine/buttons"));

  // Against the end it stays, and still takes nothing for a moment.
  Press("machine/buttons/left");
  Press("machine/buttons/right", 0);
  stage.Run(0.3f);
  EXPECT_FLOAT_EQ(pointer_x(), -2);
  EXPECT_TRUE(Sees("machine/buttons/right/up")) << "a press while cooling down leaves the button as it was";

  Press("machine/buttons/ok");
  EXPECT_TRUE(Sees("wrong"));
  EXPECT_FALSE(Sees("machine"));

  ShowAnew("machine", 0.1f);
  Press("machine/buttons/right");
  stage.Run(0.3f);
  EXPECT_FLOAT_EQ(pointer_x(), 2);
  // The machine is opened again with no move made, so ok can give right only if the pointer has
  // stayed over truth.
  ShowAnew("machine", 0.1f);
  Press("machine/buttons/ok");
  EXPECT_TRUE(Sees("right"));
}

TEST_F(SmallScenes, TheFortuneMachineIsLeftByItsButtonOrThePadAndLetsTheBoyGo) {
  Open(kFortune);
  // The button's round goes first because UsePad is not undone, and with the pad in hand the
  // buttons on the screen are hidden.
  for (const bool by_pad : {false, true}) {
    if (by_pad) UsePad();
    Game().HoldCharacters(true);
    ShowAnew("machine", 0.1f);
    EXPECT_EQ(Sees("machine/buttons"), !by_pad);
    if (by_pad) {
      // A short push is one step, from -2 to 2. The first round left without moving the pointer,
      // so it is still at its starting place here.
      Stick(1);
      stage.Run(0.1f);
      Stick(0);
      stage.Run(0.3f);
      EXPECT_FLOAT_EQ(stage["machine/pointer"].Position().x, 2);
      PadButton(1);
    } else {
      Press("machine/buttons/cancel");
    }
    EXPECT_FALSE(Sees("machine"));
    // The characters were held before the machine was shown, so leaving by either way must let
    // them go as well as close it.
    EXPECT_FALSE(Game()._playerInAction);
    EXPECT_FALSE(Sees("right") || Sees("wrong"));
  }
}

// The cart starts at 0 between marks at -1 and 1.5. With no gravity on its body or the boy's,
// neither falls while the test reads positions and speeds.
const char* const kCart = R"(
- {each: {n: [leftEnd, rightEnd], x: [-1, 1.5]}, name: $n, at: [$x, 0]}
- name: cart
  with: [Body: {gravity_scale: 0}]
  children: [{name: wheels, with: [Animator: {states: {"0": {}, "1": {}, "2": {}}}]}]
- name: deck
  active: false
  with: [s60_cartMove: {_cart: /cart, _cartPositionLeft: /leftEnd, _cartPositionRight: /rightEnd, _button: buttons}]
  children: [{name: buttons, children: [{each: {n: [left, right]}, name: $n, with: [s60_button: {_manager: /deck}]}]}]
)";

TEST_F(SmallScenes, TheCartGoesWhileHeldAndStopsAtEachMark) {
  Open(kCart);
  stage["boy"].Get<Animator>().Play("pullStand");
  ShowAnew("deck", 0.1f);
  // A second at about one unit a second leaves the cart near 1, short of the mark, so it is the
  // release that stops it here.
  Press("deck/buttons/right", 1);
  stage.Run(0.2f);
  const float after_a_second = stage["cart"].Position().x;
  EXPECT_NEAR(after_a_second, 1, 0.15f);
  EXPECT_EQ(stage["boy"].Get<Animator>().State(), "pushWalk");
  EXPECT_EQ(stage["cart"].Get<Body>().velocity, Vec2(0));
  EXPECT_EQ(stage["boy"].Get<Body>().velocity, Vec2(0));

  // Held for three seconds it would get to about 4, and then five seconds back would pass -3, so
  // at 1.5 and -1 it is the marks that stop it while the button is still down.
  Press("deck/buttons/right", 3);
  EXPECT_NEAR(stage["cart"].Position().x, 1.5f, 0.15f);
  Press("deck/buttons/left", 5);
  EXPECT_NEAR(stage["cart"].Position().x, -1, 0.15f);
  EXPECT_EQ(stage["cart/wheels"].Get<Animator>().State(), "0");
}

TEST_F(SmallScenes, ThePadClosesTheCartMidWayWithTheBoyStanding) {
  Open(kCart);
  UsePad();
  ShowAnew("deck", 0.1f);
  EXPECT_FALSE(Sees("deck/buttons"));
  Stick(-1);
  stage.Run(0.5f);
  EXPECT_LT(stage["boy"].Get<Body>().velocity.x, 0);
  // The stick is still over to the left and the cart, after half a second, is short of the mark at
  // -1. Neither a release nor a mark can have stopped it, so closing must itself clear both speeds
  // and the wheels' turning.
  PadButton(1);
  EXPECT_FALSE(Sees("deck"));
  EXPECT_EQ(stage["cart"].Get<Body>().velocity, Vec2(0));
  EXPECT_EQ(stage["boy"].Get<Body>().velocity, Vec2(0));
  EXPECT_EQ(stage["cart/wheels"].Get<Animator>().State(), "0");
}

TEST(LastPicture, APressOfThePointerOrOfEitherPadButtonGoesBackToTheTitle) {
  testing_support::Stage stage;
  stage.Put("scenes/95.yaml", R"(
- use: place
  music: finale
  floor: [[-8, -4], [8, -4], [8, -3], [-8, -3]]
  arrivals: [[0, -3.5]]
  children: [{name: words, at: [0, 0, -3], with: [BoxCollider: {size: [19, 10], trigger: true}, s95_backMenu]}]
)");
  Shared<Scenes>().Open("0");
  // -1 stands for the pointer, 0 and 1 for the pad's buttons. The pointer goes first, before a pad
  // has been added.
  for (const int way : {-1, 0, 1}) {
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
    Game().StartNewGame("95");
    // The press waits until the player can move, so that it is not made while the scene is still
    // arriving.
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "95" && Game()._playerCanMove(); }, 10));
    if (way < 0) {
      testing_support::ClickOn(stage, stage["scene/words"]);
    } else {
      testing_support::Perform(
          stage, {event::PadAdded{}, event::PadButton{way, true}, event::PadButton{way, false}});
    }
    EXPECT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }, 5)) << way;
  }
}

}  // namespace
