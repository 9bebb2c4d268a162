/*
 * Plays small arcade games in scenes built from text, with only the objects that each game refers
 * to. ActionGame::Open puts a game manager and shared props beside the game, makes the manager
 * current and then shows the hidden "game" object, which starts play. From there a test runs stage
 * time, moves objects or sends presses, and reads the result from the objects named "won" and
 * "lost", from physics bodies and from numbered save slots. Most scenes place colliders so that
 * contact comes about without steering, and switch gravity off so that speeds come from the game
 * alone.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "engine/ui/pointer_listener.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace state;

/// Opens a game beside a bare game manager. Every game has a hidden "game" object, which is then shown.
struct ActionGame : testing::Test {
  // The scene text is appended to a list, so it must itself consist of list items at the outermost
  // level. "mover" offers every animation state that the games here ask of a moving object, each
  // of them empty. The boy waits at y 50, out of the way of what happens near the origin.
  void Open(const std::string& objects) {
    stage.Open(R"(
- define: mover
  with:
    - Body: {gravity_scale: 0}
    - Animator: {states: {stand: {}, run: {}, walk: {}, jump: {}, hurt: {}, finish: {}, hit: {}, crash: {}, readyRun: {}, driveCrash: {},
        start: {}, claw: {}, putDown: {}, hitFire: {}, rideHit: {}, "1": {}}}
- {name: manager, with: [GameManager]}
- {use: mover, name: boy, with: [CircleCollider: {radius: 0.01}, Agent], at: [0, 50]}
- {name: sound, with: [AudioSource: {clip: tick, play_on_activate: false}]}
- {each: {n: [won, lost, effect]}, name: $n, active: false}
)" + objects);
    // The order matters: Game() needs the current manager, and the game needs the boy and the dog
    // from the moment it is shown. One object serves as both.
    stage["manager"].Get<GameManager>().BecomeInstance();
    Game()._boy = Game()._dog = stage["boy"];
    stage["game"].Show();
  }
  // Runs the stage until the object shows, for at most the given number of seconds, so a false
  // result also means that all this time has been played.
  bool Shows(std::string_view name, float within) {
    return stage.RunUntil([&] { return stage[name].IsShown(); }, within);
  }

  testing_support::Stage stage;
};

// The text goes through fmt, so braces meant for the scene are doubled, and {0} and {1} take the
// two collider names. Neither collider is given a position, so both lie in one place and touch
// without any driving. The names alone decide who is rammed: "bossHurt" with "carHit" lets the
// player win, "carHurt" with "bossHit" lets him lose.
std::string Duel(const std::string& weak_side, const std::string& bumper) {
  return fmt::format(R"(
- {{each: {{n: [car, bossCar], x: [4, -4]}}, use: mover, name: $n, at: [$x, 0]}}
- {{name: talk, children: [{{each: {{i: 0..2}}, name: $i, children: [{{name: light}}]}}]}}
- {{name: {0}, with: [Body: {{kinematic: true}}, BoxCollider: {{trigger: true}}]}}
- {{name: {1}, with: [BoxCollider: {{trigger: true}}, s34_2_carCollider: {{_gameManager: /game}}]}}
- name: game
  active: false
  with:
    - s34_2_gameManager: {{_car: /car, _bossCar: /bossCar, _boss: /boy, _rocker: /effect, _bossTalk: [/talk, /talk, /talk],
        _cameraShock: /effect, _showBlack: /effect, _scoringLight: /talk, _sound_gameStart: /effect,
        _sound_score: /effect, _sound_bgm: /sound, _winShow: /won, _skipGame: /lost}}
)",
                     weak_side, bumper);
}

TEST_F(ActionGame, ThreeRamsWinTheDuel) {
  Open(Duel("bossHurt", "carHit"));
  // Together the two waits place the win between 26 and 30 seconds, so a duel decided too early
  // fails as well as one that never ends.
  EXPECT_FALSE(Shows("won", 26));
  EXPECT_TRUE(Shows("won", 4));
  EXPECT_FALSE(stage["game"].IsShown());
}

TEST_F(ActionGame, TheThirdLostDuelOffersToSkip) {
  Open(Duel("carHurt", "bossHit"));
  ASSERT_TRUE(Shows("lost", 90));
  EXPECT_EQ(Game()._save_scene[307], 9);
  EXPECT_FALSE(stage["won"].IsShown());
}

TEST_F(ActionGame, TheTyreWallStunsTheBossForASecondAndSendsItBack) {
  // The boss starts at x -4 and has to cross the wall at x 0 on its way to the car at 4. Its
  // bumper and the wall are both 0.5 wide, so they meet when the boss is at about -0.5. Only the
  // camera shake is tied to "effect" here. The other props point to "aside", so that "effect"
  // showing can mean nothing but the shake.
  Open(R"(
- {use: mover, name: car, at: [4, 0]}
- {use: mover, name: bossCar, at: [-4, 0], children: [{name: bossHit, with: [BoxCollider: {size: [0.5, 0.5], trigger: true}, s34_2_carCollider: {_gameManager: /game}]}]}
- name: tyres
  with: [Animator: {states: {"0": {}, "1": {}}}]
  children: [{name: wheelCollider, with: [Body: {kinematic: true}, BoxCollider: {size: [0.5, 4], trigger: true}]}]
- {name: talk, children: [{each: {i: 0..2}, name: $i, children: [{name: light}]}]}
- {name: aside, active: false}
- name: game
  active: false
  with:
    - s34_2_gameManager: {_car: /car, _bossCar: /bossCar, _boss: /boy, _rocker: /aside, _bossTalk: [/talk, /talk, /talk],
        _cameraShock: /effect, _showBlack: /aside, _scoringLight: /talk, _sound_gameStart: /aside,
        _sound_score: /aside, _sound_bgm: /sound, _winShow: /won, _skipGame: /lost}
)");
  const auto boss_velocity = [&] { return stage["bossCar"].Get<engine::Body>().velocity.x; };
  // Up to here the boss has not reached the wall, which proves that the tyres' state "1" and the
  // shake come from the impact and not from the start of the game.
  stage.Run(9.5f);
  EXPECT_EQ(stage["tyres"].Get<engine::Animator>().State(), "0");
  EXPECT_FALSE(stage["effect"].IsShown());
  ASSERT_TRUE(stage.RunUntil([&] { return stage["tyres"].Get<engine::Animator>().State() == "1"; }, 2))
      << "the rushing boss runs into the tyres";
  EXPECT_TRUE(stage["effect"].IsShown()) << "the camera shakes";
  stage.Run(0.2f);
  EXPECT_LT(boss_velocity(), 0) << "it is sent back the way it came";
  EXPECT_LT(stage["bossCar"].Position().x, 0);
  // This is 2.7 seconds after the impact, and the boss must still be rolling back. Only in the
  // next 1.5 seconds may its speed turn positive, towards the car.
  stage.Run(2.5f);
  EXPECT_LT(boss_velocity(), 0) << "stunned, and then readying itself";
  EXPECT_TRUE(stage.RunUntil([&] { return boss_velocity() > 1; }, 1.5f)) << "before it charges again";
  EXPECT_FALSE(stage["won"].IsShown() || stage["lost"].IsShown());
}

TEST_F(ActionGame, TheCatRestartsAtAnEdgeAndWinsAtTheEnd) {
  // The edge and the end lie 10 and 20 to the right of the start, so the cat touches neither until
  // the test moves it there. "start" has no position, hence the return to x 0 that is checked
  // below.
  Open(R"(
- use: mover
  name: s56_cat
  with: [CircleCollider, s56_game_catCollider: {_manager: /game}]
  children: [{name: other, children: [{name: catBody, with: [BoxCollider]}]}]
- {each: {n: [edge, end], x: [10, 20]}, name: $n, at: [$x, 0], with: [BoxCollider: {trigger: true}]}
- {each: {n: [minutes, seconds, camera, start]}, name: $n, with: [Label]}
- name: game
  active: false
  with:
    - s56_gameManager: {_cat: /s56_cat, _camera: /camera, _bg: /effect, _building: /effect, _startAction: /effect,
        _catStartPosition: /start, _sound_jump: /sound, _sound_bgm: /sound, _sound_dead: /sound, _sound_win: /sound,
        _fireworks: /effect, _winText: /won, _timeText_minute: /minutes, _timeText_second: /seconds,
        _button: /effect, _trap: /effect}
)");
  const auto clock = [&] { return stage["minutes"].Get<Label>().text + stage["seconds"].Get<Label>().text; };
  // The clock reads one full minute after 65.5 seconds, so it starts counting about five seconds
  // after the game is shown.
  stage.Run(65.5f);
  EXPECT_EQ(clock(), "0100");

  // Putting the cat on the edge must both set the clock back and return the cat. A second later
  // the clock still reads "0000".
  stage["s56_cat"].MoveTo({10, 0});
  stage.Run(1);
  EXPECT_EQ(clock(), "0000");
  EXPECT_NEAR(stage["s56_cat"].Position().x, 0, 0.01f);

  stage["s56_cat"].MoveTo({20, 0});
  ASSERT_TRUE(Shows("won", 2));
  EXPECT_EQ(Game()._save_scene[173], 2);
  // The win is saved at once in slot 173, but the game stays up for a while, and slot 309 is read
  // only after it has closed.
  stage.Run(5.5f);
  EXPECT_EQ(Game()._save_scene[309], 1);
  EXPECT_FALSE(stage["game"].IsShown());
}

TEST_F(ActionGame, TheClawDropsOnceAndGivesTheDollBack) {
  Open(R"(
- {use: mover, name: claw, children: [{name: grab, at: [0, 3], active: false, with: [up_toPosition]}]}
- {use: mover, name: doll, at: [0.3, -1]}
- {name: shot, with: [s30_button: {_manager: /game}]}
- name: game
  active: false
  with: [s30_control: {_claw: /claw, _clawPosition: /claw/grab, _doll: [/doll], _button: /effect, _catchPlayer: /won}]
)");
  // Both presses come before any frame is run, so the second meets a claw that is already on its
  // way. Slot 76 must count one attempt.
  for (int press = 0; press < 2; ++press) {
    stage["shot"].Get<PointerListener>().OnPointerDown({});
    stage["shot"].Get<PointerListener>().OnPointerUp({});
  }
  EXPECT_EQ(Game()._save_scene[76], 1);
  EXPECT_FALSE(Game()._playerInAction);
  stage.Run(7);
  // The grab point sits 3 above the claw, so a doll at y 3 has been lifted from -1 all the way up.
  // Six seconds later it must lie where it began, and "won" must stay hidden.
  EXPECT_NEAR(stage["doll"].Position().y, 3, 0.01f);
  stage.Run(6);
  EXPECT_LT(Distance(stage["doll"].Position(), {0.3f, -1}), 0.01f);
  EXPECT_LE(stage["claw"].Position().x, -3.85f);
  EXPECT_FALSE(stage["game"].IsShown() || stage["won"].IsShown());
}

TEST_F(ActionGame, AFireEndsTheRideAndTheFlagBehindItNoLongerCounts) {
  // The tiger stays at the origin while the course slides left beneath it. The fire at 5 reaches
  // it when the course is at -5, the flag at 7 when the course is at -7.
  Open(R"(
- {each: {n: [stands, jumper]}, use: mover, name: $n, at: [0, 9]}
- {use: mover, name: tiger, with: [BoxCollider: {trigger: true}, s75_tigerBodyCollider: {_manager: /game}]}
- use: mover
  name: course
  children:
    - name: fire
      children: [{each: {n: [fireCollider, flagCollider], x: [5, 7]}, name: $n, at: [$x, 0], with: [BoxCollider: {trigger: true}]}]
- name: game
  active: false
  with: [s75_manager: {_tigerMove: /jumper, _tiger: /tiger, _floor: /course, _bg: /stands, _successShow: /won, _faildShow: /lost}]
  children: [{name: controls}]
)");
  stage.Run(3.5f);
  EXPECT_FALSE(stage["game/controls"].IsShown());
  // The course has stopped beyond -7, so the flag did pass the tiger after the fire had. That
  // contact must not turn the loss into a win.
  EXPECT_LT(stage["course"].Position().x, -7);
  EXPECT_EQ(stage["course"].Get<Body>().velocity.x, 0);
  EXPECT_TRUE(Shows("lost", 1));
  EXPECT_FALSE(Shows("won", 5));
}

/// A ride whose jump starts at 1 and gains 0.5 in each step held, with a pad in hand.
void OpenTheTigerRideWithAPad(ActionGame& game) {
  game.Open(R"(
- {each: {n: [tiger, floor, stands, jumper]}, use: mover, name: $n}
- name: game
  active: false
  with: [s75_manager: {_tigerMove: /jumper, _tiger: /tiger, _floor: /floor, _bg: /stands, _successShow: /won,
                       _faildShow: /lost, _jumpSpeed: 1, _jumpSpeedAdd: 0.5}]
  children: [{name: controls}]
)");
  // This follows Open because Game() refers to the manager that Open has made current.
  Shared<Input>().Inject(event::PadAdded{});
  Game()._controlType = kPad;
}

TEST_F(ActionGame, APadJumpIsLiftedForSixtyFramesAtMostAndNotAgainAfterALetGo) {
  OpenTheTigerRideWithAPad(*this);
  // Sets button 0 and runs the given number of frames with it in that state, so pad(true, 10) is a
  // hold of ten frames.
  const auto pad = [&](bool down, int frames) {
    Shared<Input>().Inject(event::PadButton{0, down});
    stage.Frames(frames);
  };
  const auto lift = [&] { return stage["jumper"].Get<Body>().velocity.y; };
  stage.Frames(2);
  pad(true, 1);
  pad(false, 1);
  const float tapped = lift();
  EXPECT_GT(tapped, 1);
  pad(true, 10);
  // Exact equality is right here: the body has no gravity, so any change to its speed would be a
  // second lift.
  EXPECT_EQ(lift(), tapped) << "a second hold in the air lifted him again";
  pad(false, 1);

  // Hiding and showing the game starts a new ride, which allows a jump to be lifted again.
  stage["game"].Hide();
  stage["game"].Show();
  stage.Frames(2);
  // Ninety frames are held but only sixty count: 1 + 60 * 0.5 = 31, where an unlimited lift would
  // give 46.
  pad(true, 90);
  EXPECT_FLOAT_EQ(lift(), 1 + 60 * 0.5f);
}

TEST_F(ActionGame, AHeldJumpIsLiftedAsMuchOnASlowMachineAsOnAFastOne) {
  OpenTheTigerRideWithAPad(*this);
  for (const float frame : {kFixedStep, 1.f / 30, 1.f / 20}) {
    SCOPED_TRACE(frame);
    stage["game"].Hide();
    stage["game"].Show();
    // The speed left from the round before is cleared, so that it cannot pass for this round's
    // lift.
    stage["jumper"].Get<Body>().velocity = Vec2(0);
    stage.Frames(2);
    Shared<Input>().Inject(event::PadButton{0, true});
    // Half a second is 15 frames at a thirtieth and 10 at a twentieth. Rounding keeps a quotient
    // just below a whole number from losing a frame. Each round should reach 1 + 30 * 0.5 = 16,
    // give or take one and a half steps of 0.5.
    stage.Frames(static_cast<int>(std::lround(0.5f / frame)), frame);
    Shared<Input>().Inject(event::PadButton{0, false});
    stage.Frames(1, frame);
    // Half a second held is thirty sixtieths of lift, however few frames were drawn meanwhile.
    EXPECT_NEAR(stage["jumper"].Get<Body>().velocity.y, 1 + 30 * 0.5f, 0.5f * 1.5f);
  }
}

/// Knives held on the shot button, all thrown at one place on the target.
struct KnifeThrow {
  int knives;
  /// Where the cross-hair stays: 0 is the red circle, -3 off the plate and 3 the dummy.
  int aim_y;
  // The expected end: passes tells whether "won" shows rather than "lost", and medal whether slot
  // 310 holds 1.
  bool passes, medal;
};

class KnifeThrowGame : public ActionGame, public testing::WithParamInterface<KnifeThrow> {};

TEST_P(KnifeThrowGame, IsDecidedAfterTheLastKnifeAndOnlySixHitsEarnTheMedal) {
  const KnifeThrow& game = GetParam();
  // {0} sets how many knives are in stock and {1} the height of the aim, which matches one of the
  // three target colliders. The plate has eight places, more than any case throws, so running out
  // of places plays no part here.
  Open(fmt::format(R"(
- define: knife
  with:
    - Body: {{gravity_scale: 0}}
    - Animator: {{states: {{"0": {{}}, "1": {{}}, "2": {{}}}}}}
- {{each: {{n: [redCircle, outCollider, bodyCollider], y: [0, -3, 3]}}, name: $n, at: [0, $y], with: [BoxCollider: {{trigger: true}}]}}
- name: plate
  children:
    - each: {{i: 1..8}}
      name: $i
      active: false
      use: knife
      with: [BoxCollider: {{trigger: true, size: [0.2, 0.2]}}, s74_knifeCollider: {{_manager: /game, _knifeFall: /falling}}]
      children: [{{use: knife, name: blade}}]
- {{name: falling, children: [{{each: {{i: 1..8}}, name: $i, active: false}}]}}
- {{name: shot, with: [s74_button: {{_manager: /game}}]}}
- name: game
  active: false
  with: [s74_knifeGame: {{_daggerOnPlate: /plate, _shotBodyShow: /effect, _tryAgainShow: /lost, _passShow: /won, _button: /effect}}]
  children:
    - {{name: aim, at: [0, {1}]}}
    - {{name: point, children: [{{each: {{i: 0..3}}, name: $i}}]}}
    - {{use: knife, name: dagger, at: [8, -4]}}
    - {{each: {{n: [scaleDagger, firePosition]}}, name: $n, active: false}}
    - {{name: UI_dagger, children: [{{each: {{i: 1..{0}}}, name: $i}}]}}
)",
                   game.knives, game.aim_y));
  // The button is never released, so this one press throws knife after knife until the stock is
  // gone.
  stage["shot"].Get<PointerListener>().OnPointerDown({});
  ASSERT_TRUE(stage.RunUntil([&] { return stage["won"].IsShown() || stage["lost"].IsShown(); }, 40));
  // The last icon is hidden only when its knife has been thrown, so a game that ends as soon as
  // enough knives have hit fails here.
  EXPECT_FALSE(stage["game/UI_dagger"].Child(game.knives - 1).IsShown()) << "ended before the last knife";
  EXPECT_EQ(stage["won"].IsShown(), game.passes);
  EXPECT_EQ(Game()._save_scene[310], game.medal ? 1 : 0);
}

// Five hits pass and three do not. Both five and seven miss the medal, so it takes exactly six and
// not at least six. With six knives off the plate or in the dummy, the aim alone causes the
// failure.
INSTANTIATE_TEST_SUITE_P(Throws, KnifeThrowGame,
                         testing::Values(KnifeThrow{6, 0, true, true}, KnifeThrow{5, 0, true, false},
                                         KnifeThrow{7, 0, true, false}, KnifeThrow{3, 0, false, false},
                                         KnifeThrow{6, -3, false, false}, KnifeThrow{6, 3, false, false}));

TEST_F(ActionGame, AKnifeWithNoPlaceLeftOnTheBoardStillLeadsToTheResult) {
  // The plate has a single place but the stock holds two knives, so the second throw finds none
  // free.
  Open(R"(
- name: plate
  children:
    - name: "0"
      active: false
      with: [Body: {kinematic: true}, CircleCollider: {radius: 0.05, trigger: true}, s74_knifeCollider: {_manager: /game, _knifeFall: /effect}]
      children: [{with: [Animator: {states: {"0": {}, "1": {}}}]}]
- {name: redCircle, with: [CircleCollider: {radius: 1, trigger: true}]}
- {name: shot, with: [s74_button: {_manager: /game}]}
- name: game
  active: false
  with: [s74_knifeGame: {_daggerOnPlate: /plate, _shotBodyShow: /effect, _tryAgainShow: /lost, _passShow: /won, _button: /effect}]
  children:
    - {name: aim}
    - {name: point}
    - {name: dagger, at: [8, -4], with: [Body: {gravity_scale: 0}, Animator: {states: {"0": {}, "1": {}, "2": {}}}]}
    - {name: scaleDagger, active: false}
    - {name: firePosition, at: [8, -4]}
    - {name: UI_dagger, children: [{name: "0"}, {name: "1"}]}
)");
  // Press and release come with no frame between them, so the game cannot rely on finding the
  // button down when its next frame runs.
  const auto tap = [&] {
    stage["shot"].Get<PointerListener>().OnPointerDown({});
    stage["shot"].Get<PointerListener>().OnPointerUp({});
  };
  stage.Run(1.1f);
  tap();  // a tap shorter than a frame throws too
  ASSERT_TRUE(stage.RunUntil([&] { return stage["plate/0"].IsShown(); }, 5)) << "the first knife sticks";
  stage.Run(1.2f);
  tap();
  // The second knife has nowhere to stick, and the game must still end.
  EXPECT_TRUE(Shows("lost", 8));
  EXPECT_FALSE(stage["won"].IsShown());
}

}  // namespace
