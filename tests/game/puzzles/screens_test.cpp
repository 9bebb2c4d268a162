// The puzzles that are played on a screen, each in the smallest scene that can hold it.

#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;

// Each test describes its own scene in YAML with an object named screen, which starts inactive and
// holds the puzzle. The buttons are its children, so Press takes their bare names, while Sees
// takes a full path.
struct Screens : testing::Test {
  void Open(const std::string& objects) {
    // The objects are joined straight onto the manager's entry, so the text must begin with a line
    // break, as each raw string here does. Without one, the first object would run on in the same
    // YAML line.
    stage.Open("- {name: game, with: [GameManager]}" + objects);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
    // The screen is shown last, once the manager is the instance, so that a puzzle starting up as
    // it is shown finds the manager ready.
    stage["screen"].Show();
  }

  /// Holds a button of the screen down for a time, lets go, and waits.
  void Press(const std::string& button, float wait, float hold = 0) {
    Object& object = stage["screen/" + button];
    // The event goes straight to the object's listeners and not through a pointer position, which
    // is why these buttons need no picture or collider.
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage.Run(hold);
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
    stage.Run(wait);
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  testing_support::Stage stage;
};

TEST_F(Screens, TheRemoteOpensToItsPatternButNotWithATileTooMany) {
  Open(R"(
- {name: solved, active: false}
- name: screen
  active: false
  with:
    - AudioSource
    - s90_remotesCode: {_arrow: arrow, _arrowPosition: posts, _square: tiles, _squareMove: flying, _close: cancel,
                        _sound_click: ., _sound_success: ., _correctPattern: [4, 5], _successShow: /solved}
  children:
    - {name: arrow}
    - {name: posts, at: [-3, 0], children: [{each: {n: 0..23}, name: $n}]}
    - {name: tiles, children: [{each: {n: 0..35}, name: $n}]}
    - {name: flying, with: [Body: {kinematic: true}]}
    - {each: {key: [up, down, ok, cancel]}, name: $key, with: [s90_remotesButtonCode]}
)");
  // The arrow starts at post 0, on the top row. Down and ok fill tile 11 from the second row, then
  // up and two shots fill 5 and 4. That is the pattern [4, 5] with 11 to spare.
  for (const char* button : {"down", "ok", "up", "ok", "ok"}) Press(button, 2);
  // A row fills from its far end, so tile 4 being there means that 5 went in before it.
  EXPECT_TRUE(Sees("screen/tiles/11") && Sees("screen/tiles/4"));
  EXPECT_FALSE(Sees("solved"));

  Press("cancel", 0.1f);
  // Closing and showing the screen must empty the board. Had tile 11 stayed, the next two shots
  // would again make three tiles and not solve it.
  stage["screen"].Show();
  for (const char* button : {"ok", "ok"}) Press(button, 2);
  EXPECT_TRUE(Sees("solved"));
  EXPECT_FALSE(Sees("screen"));
}

TEST_F(Screens, TheRobotWalksWhileAButtonIsHeldAndStopsAtTheEnds) {
  Open(R"(
- name: robot
  with: [Body: {kinematic: true}]
  children: [{name: figure, with: [Animator: {states: {stand: {}, walkL: {}, walkR: {}}}]}]
- name: screen
  active: false
  with: [s90_remotesControl: {_robot: /robot, _close: close}]
  children: [{name: close}, {each: {key: [left, right]}, name: $key, with: [s90_remotesButtonControl]}]
)");
  // The robot goes about one unit a second, so one second held brings it from 0 to 1. The later
  // holds are far longer than the way: five seconds would reach 6 but it stops at 3.65, and nine
  // seconds back would pass -5 but it stops at -2.7.
  Press("right", 1, 1);
  EXPECT_NEAR(stage["robot"].Position().x, 1, 0.06f);
  Press("right", 0.1f, 5);
  EXPECT_NEAR(stage["robot"].Position().x, 3.65f, 0.06f);
  Press("left", 0.1f, 9);
  EXPECT_NEAR(stage["robot"].Position().x, -2.7f, 0.06f);
}

TEST_F(Screens, TheDesktopWorksOnlyAfterTheRightCodeAndItsViewerWrapsRound) {
  Open(R"(
- name: screen
  active: false
  with:
    - AudioSource
    - s89_computerManager: {_mouse: mouse, _closeButton: close, _login: login, _code: login, _loginCode: "40719",
                            _wrongCodeWindow: wrong, _loginSuccessSound: jingle, _sound_click: .,
                            _window_myComputer: about, _window_myFile: files, _window_detail: viewer}
  children:
    - {each: {part: [mouse, close, wrong, jingle, about, files]}, name: $part, active: false}
    - {name: login, children: [{each: {n: 0..4}, name: $n, with: [SpriteRenderer]}]}
    - {name: viewer, children: [{name: pictures, children: [{each: {n: 1..3}, name: $n}]}]}
    - {each: {n: 0..9}, name: $n, with: [s89_button: {_buttonType: code}]}
    - {each: {type: [myFile, fileIcon1, detail_left]}, name: $type, with: [s89_button: {_buttonType: $type}]}
)");
  // The file button is tried first, while the login is still up, and must open nothing. The digits
  // then differ from the code in the last place alone, so the whole entry has to be compared.
  for (const char* button : {"myFile", "4", "0", "7", "1", "8"}) Press(button, 2);
  EXPECT_TRUE(Sees("screen/wrong") && Sees("screen/login"));
  EXPECT_FALSE(Sees("screen/files"));

  // The five digits are typed afresh, which works only if the wrong entry was dropped. The viewer
  // opens at the first of three pictures, so one step left lands on the third.
  for (const char* button : {"4", "0", "7", "1", "9", "myFile", "fileIcon1", "detail_left"}) Press(button, 1);
  EXPECT_EQ(state::Game()._save_scene[266], 1);
  EXPECT_TRUE(Sees("screen/viewer/pictures/3"));
  EXPECT_FALSE(Sees("screen/viewer/pictures/1") || Sees("screen/login"));
}

// The zombie stands at (0, 1), on the straight way from the player at the origin to the chest at
// (0, 4), so walking up meets it first unless it has been shot.
constexpr std::string_view kMaze = R"(
- define: figure
  with:
    - Animator: {states: {upStand: {}, upWalk: {}, downStand: {}, dead: {}, win: {}}}
- {name: won, active: false}
- name: screen
  active: false
  with:
    - AudioSource
    - s88_gameManager: {_start: start, _player: player, _playerBullet: bullets, _playerfirePosition: player,
                        _winShowObject: /won, _monster: zombies, _camera: camera, _UI_dead: dead, _UI_bullet: icons,
                        _showBlack: fade, _hideBlack: fade, _sound_shot1: ., _sound_die: ., _sound_win: .,
                        _effect_hit: effects, _map_rock: rock}
  children:
    - {each: {part: [start, dead, icons, fade, effects]}, name: $part}
    - {each: {key: [up, ok]}, name: $key, with: [AudioSource, s88_gameButton]}
    - {name: camera, with: [Body: {kinematic: true}]}
    - name: rock
      with: [Animator: {states: {"0": {}}}]
      children: [{each: {sound: [sound1, sound2]}, name: $sound, with: [AudioSource]}]
    - {name: player, tag: Player, with: [Body: {gravity_scale: 0}, CircleCollider], children: [{use: figure, name: figure}]}
    - {name: chest, at: [0, 4], with: [CircleCollider: {trigger: true}, s88_collider]}
    - name: bullets
      children: [{name: bullet, with: [Body: {kinematic: true}, CircleCollider: {trigger: true}, s88_bullet]}]
    - name: zombies
      children:
        - name: group
          children:
            - use: figure
              name: zombie
              tag: Monster
              at: [0, 1]
              with: [Body: {kinematic: true}, CircleCollider: {trigger: true}, s88_zombie, s88_collider]
              children: [{name: hitColor, children: [{name: "1", active: false}]}, {name: sound_hit, with: [AudioSource]}]
            - {name: path}
)";

TEST_F(Screens, InTheMazeAZombieKillsUnlessItIsShotAndTheChestWins) {
  Open(std::string(kMaze));
  // It takes three hits, and has all three again in the next game.
  for (const int shots : {2, 1, 3}) {
    stage.Run(1.1f);
    ASSERT_TRUE(Sees("screen/start"));
    // This first ok leaves the start picture and fires nothing; the wait lets the game begin
    // before the shots are counted.
    Press("ok", 2.1f);
    // The order 2, 1, 3 matters: if hits were carried over from game to game, 2 and 1 would make
    // three and the second game would be won.
    for (int shot = 0; shot < shots; ++shot) Press("ok", 0.8f);
    // Three seconds upward lead past the zombie's place to the chest. The four after that leave
    // time for a lost game to return to its start picture, which the next round needs.
    Press("up", 4, 3);
    EXPECT_EQ(Sees("won"), shots == 3);
  }
}

TEST_F(Screens, AShotZombieFlashesExceptInAReviewBuild) {
  for (const bool review : {false, true}) {
    SCOPED_TRACE(review ? "a review build" : "the game as sold");
    Open(std::string(kMaze));
    // Set after Open, because Open makes a new manager for each round and a flag set earlier would
    // be left on the old one.
    state::Game()._isBanShu = review;
    stage.Run(1.1f);
    Press("ok", 2.1f);
    Press("ok", 0);
    // The two sides must differ: a flash seen (true) with review false, or none within a second
    // (false) with review true. The press before it has no wait, so the watch begins as the shot
    // is fired.
    EXPECT_TRUE(stage.RunUntil([&] { return Sees("screen/zombies/group/zombie/hitColor/1"); }, 1) != review);
  }
}

}  // namespace
