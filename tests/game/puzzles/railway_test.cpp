// The model shop's tin railway and its picture book, each in the smallest scene that can hold it.

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

// Tests a tin railway and a picture book, each fixture loading its scene in its constructor. For
// the railway, junction settings live in save slots 21 to 30 and are changed only through the
// switches; showing "run" then sends the car along the waypoints, and "run" goes inactive when the
// journey is over. For the book, presses on the left and right zones turn the sheets, and the
// tests read the open spread and the sheets stacked on either side.
constexpr const char* kRailway = R"(
- {name: game, with: [GameManager]}
- {name: arrived, active: false}
- name: switches
  children: [{each: {n: 1..10}, name: $n, children: [{name: press, active: false, with: [s10_rail]}]}]
- name: board
  with: [s10_railCarManager]
  children: [{each: {n: 1..10}, name: $n, children: [{each: {s: 0..3}, name: $s, active: false}]}]
- name: car
  at: [6, 2]
  with: [Body: {gravity_scale: 0, kinematic: true}, Animator: {states: {"0": {}, "1": {}, "2": {}}}]
  children: [{name: engine}, {name: load, scale: 0}]
- name: waypoints
  children:
    - {each: {n: 0..11, at: [[6, 2], [4.5, 2], [3, 2], [1.5, 2], [1.5, 0.5], [1.5, -1], [0, -1], [0, 0.5], [-1.5, 0.5],
                            [-1.5, -1], [-3, -1], [-3, -2.5]]},
       name: $n, at: $at}
- {name: light, active: false}
- {name: tunnel, active: false}
- name: run
  active: false
  with: [s10_railCar: {_railCar: /car, _position: [/waypoints/0, /waypoints/1, /waypoints/2, /waypoints/3,
         /waypoints/4, /waypoints/5, /waypoints/6, /waypoints/7, /waypoints/8, /waypoints/9, /waypoints/10,
         /waypoints/11], _trafficLight: /light, _mask2: /tunnel, _successShow: /arrived}]
)";

struct Railway : testing::Test {
  Railway() {
    stage.Open(kRailway);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  /// Turns a junction as often as its switch is pressed, the way the scene shows the switch for each press.
  void Turn(int junction, int presses) {
    Object& press = stage[fmt::format("switches/{}/press", junction)];
    for (int i = 0; i < presses; ++i) {
      // Showing the object is what counts as the press, and it must be hidden again before it can
      // count once more; no frame has to pass between.
      press.Show();
      press.Hide();
    }
  }

  /// Sets every junction, by presses, from whatever it holds now.
  void SetRoute(const std::array<int, 10>& route) {
    // The number of presses needed to go forward round the four settings. From 3 to 1 it is (1 - 3
    // + 4) % 4 = 2, by way of 0; without the 4 the remainder could be negative and Turn would do
    // nothing.
    for (int k = 1; k <= 10; ++k) Turn(k, (route[k - 1] - Game()._save_scene[20 + k] + 4) % 4);
  }

  /// Runs the train until its run ends, and tells how near it came to a waypoint on the way.
  float RunTrain(int waypoint) {
    stage["run"].Show();
    // Starts farther away than any two waypoints are apart, so the first measurement replaces it.
    float nearest = 100;
    const Vec2 there(stage[fmt::format("waypoints/{}", waypoint)].Position());
    stage.RunUntil(
        [&] {
          // Measured at every check, so a waypoint the train merely passes counts as well. The
          // result of RunUntil is not used: a run that does not end within the limit still returns
          // a distance.
          nearest = std::min(nearest, glm::distance(Vec2(stage["car"].Position()), there));
          return !stage["run"].IsActive();
        },
        40);
    return nearest;
  }

  testing_support::Stage stage;
};

TEST_F(Railway, SwitchesTurnTheirJunctionRoundAndTheBoardShowsIt) {
  // A new game does not start with all junctions at 0: junction 2 holds 1 and junction 6 holds 3.
  EXPECT_EQ(Game()._save_scene[22], 1);
  Turn(2, 1);
  Turn(6, 4);
  stage.Run(0.2f);
  EXPECT_EQ(Game()._save_scene[22], 2);
  EXPECT_EQ(Game()._save_scene[26], 3) << "four presses bring a junction back";
  for (int s = 0; s < 4; ++s) {
    // Just one of the four pictures of a junction may be shown, the one named after its setting.
    EXPECT_EQ(stage[fmt::format("board/2/{}", s)].IsActive(), s == 2);
    EXPECT_EQ(stage[fmt::format("board/6/{}", s)].IsActive(), s == 3);
  }
}

TEST_F(Railway, AnUnbrokenRouteTakesTheTrainOutThroughTheTunnel) {
  SetRoute({2, 0, 0, 3, 3, 2, 0, 1, 3, 1});
  stage["run"].Show();
  stage.Run(1);
  EXPECT_TRUE(stage["light"].IsActive()) << "the signal holds the train for a moment";
  // The run is already under way, so this follows it to its end rather than starting from the
  // beginning.
  EXPECT_LT(RunTrain(10), 0.15f);
  EXPECT_TRUE(stage["arrived"].IsActive());
  EXPECT_TRUE(stage["tunnel"].IsActive());
  EXPECT_FALSE(stage["car"].IsActive());
}

TEST_F(Railway, TheTrainBacksHomeFromTheFirstWrongJunctionAndCanRunAgain) {
  // Waypoints 1 and 2 are 1.5 apart, so a train that stops at 1 never comes within 1 of waypoint
  // 2.
  EXPECT_GT(RunTrain(2), 1) << "the new game's junction 2 stops it at waypoint 1";
  EXPECT_FALSE(stage["arrived"].IsActive());

  // Differs from the route of the test above at junctions 1, 4 and 8, yet only 8 stops the train:
  // junction 1 works at 2 or 0, and junction 4 at 3 or 1.
  SetRoute({0, 0, 0, 1, 3, 2, 0, 2, 3, 1});
  EXPECT_LT(RunTrain(7), 0.15f) << "junction 8 is the first that is wrong";
  EXPECT_FALSE(stage["arrived"].IsActive());
  const Object& car = stage["car"];
  // Compared exactly: the car must be put back on the starting point, not just near it, or the
  // next run would begin out of place.
  EXPECT_EQ(Vec2(car.Position()), Vec2(stage["waypoints/0"].Position()));
  EXPECT_EQ(car.Child(0).LocalScale().x, 1);
  EXPECT_EQ(car.Get<Body>().velocity, Vec2(0));

  // Three presses take junction 8 from 2 through 3 and 0 to 1, which completes the route.
  Turn(8, 3);
  RunTrain(10);
  EXPECT_TRUE(stage["arrived"].IsActive());
}

TEST_F(Railway, ClosingTheTableMidRunPutsTheTrainBackAtTheStart) {
  // A route that leads all the way out, so it is the closing that cuts the run short and not a
  // wrong junction.
  SetRoute({0, 0, 0, 1, 3, 2, 0, 1, 3, 1});
  stage["run"].Show();
  stage.Run(5);
  stage["run"].Hide();
  stage.Run(0.5f);
  EXPECT_EQ(Vec2(stage["car"].Position()), Vec2(stage["waypoints/0"].Position()));
  EXPECT_EQ(stage["car"].Get<Body>().velocity, Vec2(0));
}

// Loads a book of five pictures and turns it by pressing its two zones. Press waits longer than a
// sheet takes to turn unless told otherwise, so Spread and SheetsShown normally read a book at
// rest; a shorter wait leaves the turn under way.
struct PictureBook : testing::Test {
  PictureBook() {
    stage.Open(R"(
- {name: game, with: [GameManager]}
- name: book
  with: [s10_book: {_bookPrefeb: ., _close: close, _sprite_cover: shapes#panel,
                    _picGroup: [shapes#backdrop, shapes#flag, shapes#disc, shapes#square, shapes#panel]}]
  children:
    - {name: close}
    - {name: clickR, with: [s10_bookClick: {_right: true}]}
    - {name: clickL, with: [s10_bookClick: {_left: true}]}
    - {each: {part: [bookCover, bookPage]}, name: $part, with: [Animator: {states: {"0": {}, "1": {}, "2": {}}}],
       children: [{name: cover1, with: [SpriteRenderer]}, {name: cover2, with: [SpriteRenderer]},
                  {each: {side: [right, left]}, name: $side, children: [{name: pic, with: [SpriteRenderer]}]}]}
    - {name: back, with: [SpriteRenderer]}
    - {each: {side: [R, L]}, name: page$(side), children: [{name: sheet}]}
    - {each: {side: [Right, Left]}, name: pic$(side), with: [SpriteRenderer]}
)");
    stage.Frames(2);
  }

  void Press(const std::string& zone, float wait = 1.1f) {
    Object& object = stage["book/" + zone];
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    object.Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
    stage.Run(wait);
  }

  /// The pictures lying open, left and right, with "-" for none.
  std::string Spread() {
    const auto name = [&](const char* page) {
      const std::string shown = stage[std::string("book/") + page].Get<SpriteRenderer>().sprite.Name();
      // Keeps what follows the "#", so shapes#flag becomes flag. A name without one is kept whole,
      // because npos + 1 wraps round to 0.
      return shown.empty() ? std::string("-") : shown.substr(shown.find('#') + 1);
    };
    return name("picLeft") + " " + name("picRight");
  }

  int SheetsShown(const char* stack) {
    int shown = 0;
    // Counts the active sheets only, since a sheet that has gone over to the other side stays in
    // its stack, hidden.
    for (const Object& sheet : stage[std::string("book/") + stack].Children()) shown += sheet.IsActive();
    return shown;
  }

  testing_support::Stage stage;
};

TEST_F(PictureBook, TurnsThroughEverySpreadAndBackToTheCover) {
  EXPECT_EQ(stage["book/bookCover/cover1"].Get<SpriteRenderer>().sprite.Name(), "shapes#panel");
  // The scene gives this stack one sheet, and the book adds the other itself: five pictures make
  // three spreads, with two turns between them.
  EXPECT_EQ(stage["book/pageR"].ChildCount(), 2);
  // The rows are played in order on one book, each starting from the spread before it. Left and
  // right add up to two in every row, as a sheet only changes sides.
  const struct {
    const char* zone;
    std::string spread;
    int left, right;
  } kTurns[] = {
      {"clickL", "- backdrop", 0, 2},    // the closed book turns no further back
      {"clickR", "- backdrop", 0, 2},    // open at the first spread
      {"clickR", "flag disc", 1, 1},     // the sheet that turned lies on the left
      {"clickR", "square panel", 2, 0},  // the odd one out has the last page to itself
      {"clickR", "square panel", 2, 0},  // and the book ends there
      {"clickL", "flag disc", 1, 1},     // and back again
      {"clickL", "- backdrop", 0, 2},
  };
  for (const auto& turn : kTurns) {
    Press(turn.zone);
    EXPECT_EQ(Spread(), turn.spread) << turn.zone;
    EXPECT_EQ(SheetsShown("pageL"), turn.left) << turn.spread;
    EXPECT_EQ(SheetsShown("pageR"), turn.right) << turn.spread;
  }
}

TEST_F(PictureBook, APressWhileASheetTurnsIsIgnored) {
  Press("clickR");
  // The first press opened the book; this one starts turning a sheet, and 0.3 seconds is too short
  // for it to finish.
  Press("clickR", 0.3f);
  EXPECT_FALSE(stage["book/close"].IsActive());
  Press("clickR", 1.1f);
  // Had the third press counted, the book would lie open at "square panel".
  EXPECT_EQ(Spread(), "flag disc");
  EXPECT_TRUE(stage["book/close"].IsActive());
}

}  // namespace
