// The hall of mirrors' pieces, each in the smallest scene that holds it.

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/interface/speech_bubble.h"
#include "game/state/game_manager.h"
#include "game/state/texts.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

// Tests the cup game, the magicians' hints and the smoke that finds the real door. Save cells 162
// to 166 hold the layout that ties them together: cell 162 gives the cup with the ball, counted
// from 0, and cell 164 the door that draws the smoke, counted from 1. Tests write these cells
// before showing the puzzle, then watch animator states, chat ids or body velocities. In the cup
// animator a state such as 1open lifts the cup at place 1, and 2-3 exchanges the cups at places 2
// and 3.
constexpr const char* kCups = R"(
- name: cups
  active: false
  with: [s54_1_cupBig: {_cup: shuffle, _ball: ball, _ballMoveCup1: in, _ballMoveCenter: out, _arrow: arrow,
                        _cupPosition: [places/1, places/2, places/3, places/4], _correctShow: /right,
                        _wrongShow: /wrong}]
  children:
    - name: shuffle
      with:
        - Animator:
            states: {rest: {}, 1open: {}, 2open: {}, 3open: {}, 4open: {}, 1-2: {}, 3-4: {}, 2-3: {}, 1-3: {},
                     2-4: {}, 1-4: {}}
    - {name: places, children: [{each: {n: 1..4, x: [-4.5, -1.5, 1.5, 4.5]}, name: $n, at: [$x, -0.5]}]}
    - {name: buttons, children: [{each: {n: 1..4, x: [-4.5, -1.5, 1.5, 4.5]}, name: $n, at: [$x, -0.5],
                                  with: [BoxCollider: {size: [2, 2]}, s54_1_cupButton: {_manager: ../..}]}]}
    - {each: {n: [ball, in, out, arrow]}, name: $n, active: false}
)";

struct HallOfMirrors : testing::Test {
  void Open(const std::string& objects) {
    stage.Open("- {name: game, with: [GameManager]}\n- {each: {n: [right, wrong]}, name: $n, active: false}" +
               objects);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  void SetLayout(const std::array<int, 5>& layout) {
    // Five neighbouring cells are filled, from 162 to 166, so layout[0] is the ball's cup and
    // layout[2] the real door.
    std::copy(layout.begin(), layout.end(), &Game()._save_scene[162]);
  }

  /// Every state that the cups' animator enters, in order, until a cup can be chosen.
  std::vector<std::string> WatchShuffle() {
    Animator& cups = stage["cups/shuffle"].Get<Animator>();
    std::vector<std::string> played;
    double seconds = 0;
    stage["cups"].Show();
    stage.RunUntil([&] {
      // A state is new when its name changes or when its clock jumps back. The clock is needed for
      // the same exchange twice in a row, which keeps the name but starts again from 0. The
      // resting state at the start is not recorded.
      if (cups.StateSeconds() < seconds || (played.empty() ? "rest" : played.back()) != cups.State()) {
        played.push_back(cups.State());
      }
      seconds = cups.StateSeconds();
      return Sees("cups/arrow");
    });
    return played;
  }

  void Press(const std::string& button) {
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
  }
  void Point(const std::string& button) {
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerEnter({}); });
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  testing_support::Stage stage;
};

TEST_F(HallOfMirrors, TheCupThatOneWatchesCarriesTheBallToWhereItIsFound) {
  Open(kCups);
  for (int cup = 0; cup < 4; ++cup) {
    Game()._save_scene[162] = cup;
    stage["right"].Hide();
    const std::vector<std::string> played = WatchShuffle();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "1open");
    // Follow the cup that took the ball, from place 1, through each exchange of two places.
    int place = 1;
    for (auto swap = played.begin() + 1; swap != played.end(); ++swap) {
      // The places are the first and third characters, so "2-3" gives 2 and 3. A cup at place 1
      // goes to 3 with "1-3", to 2 with "2-3", and stays at 2 through "3-4".
      const int a = (*swap)[0] - '0', b = (*swap)[2] - '0';
      place = place == a ? b : place == b ? a : place;
    }
    EXPECT_EQ(place, cup + 1) << "ball under cup " << cup;
    // The count includes the opening lift, so there are 18 exchanges for the last cup and 19 for
    // the others.
    EXPECT_EQ(played.size(), cup == 3 ? 19u : 20u);
    EXPECT_TRUE(Sees("cups/ball"));
    EXPECT_NEAR(stage["cups/ball"].Position().x, stage["cups/places"].Child(cup).Position().x, 1e-4);

    Press("cups/buttons/" + std::to_string(cup + 1));
    stage.Run(2.1f);
    EXPECT_TRUE(Sees("right")) << cup;
    EXPECT_FALSE(Sees("cups"));
  }
  // The loop never hides this marker, so one check at the end covers all four rounds.
  EXPECT_FALSE(Sees("wrong"));
}

TEST_F(HallOfMirrors, TheLiftedCupDecidesWhereverThePointerGoesThen) {
  Open(kCups);
  Game()._save_scene[162] = 2;
  // Pointing before the shuffle is over moves the arrow, but a press then counts for nothing.
  stage["cups"].Show();
  stage.Run(3);
  Point("cups/buttons/3");
  Press("cups/buttons/3");
  EXPECT_NEAR(stage["cups/arrow"].Position().x, 1.5, 1e-4);
  EXPECT_FALSE(Sees("cups/arrow"));
  stage.Run(10);
  ASSERT_TRUE(Sees("cups/arrow")) << "a cup can be chosen";
  // The animator still rests in the last exchange, so the early press on cup 3 was not kept and
  // played later.
  EXPECT_EQ(stage["cups/shuffle"].Get<Animator>().State(), "3-4");

  Press("cups/buttons/1");
  stage.Run(0.2f);
  EXPECT_EQ(stage["cups/shuffle"].Get<Animator>().State(), "1open");
  // Cup 3 is the right one here, but cup 1 is already lifted. Pointing at the right cup now must
  // not turn the answer.
  Point("cups/buttons/3");
  stage.Run(2);
  EXPECT_TRUE(Sees("wrong"));
  EXPECT_FALSE(Sees("right"));
  EXPECT_FALSE(Sees("cups/out"));
}

TEST_F(HallOfMirrors, ThePadStopsAtTheEndCupsAndLiftsTheChosenOne) {
  Open(kCups);
  Game()._controlType = 2;
  Game()._save_scene[162] = 3;
  Shared<Input>().Inject(event::PadAdded{});
  WatchShuffle();
  // Five pushes are more than four cups need. If the choice went round, five from the first cup
  // would end on the second, at -1.5, instead of at 4.5.
  for (int push = 0; push < 5; ++push) {
    for (const float value : {1.f, 0.f}) {
      Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, value});
      stage.Run(0.35f);
    }
  }
  EXPECT_NEAR(stage["cups/arrow"].Position().x, 4.5, 1e-4);
  for (const bool down : {true, false}) {
    Shared<Input>().Inject(event::PadButton{0, down});
    stage.Frames(2);
  }
  stage.Run(2.1f);
  EXPECT_TRUE(Sees("right"));
}

TEST_F(HallOfMirrors, MagiciansTellTheTruthOfTheirLayoutOnly) {
  const std::string talkers = R"(
- name: hall
  active: false
  with: [s54_5_magicianTalk: {_magicianTalk: [m/0, m/1, m/2, m/3, m/4]}]
  children: [{name: m, children: [{each: {n: 0..4}, name: $n, with: [showChat: {_num: "5400"}]}]}]
)";
  const std::vector<std::array<int, 5>> layouts{
      {0, 1, 2, 3, 2}, {1, 0, 3, 2, 0}, {2, 3, 1, 0, 3}, {3, 1, 2, 0, 1}, {0, 1, 2, 3, 3}};
  for (size_t i = 0; i < layouts.size(); ++i) {
    stage.Restart();
    Open(talkers);
    SetLayout(layouts[i]);
    stage["hall"].Show();
    stage.Frames(2);
    std::vector<std::string> said;
    said.reserve(5);
    for (int talker = 0; talker < 5; ++talker) {
      said.push_back(stage["hall/m/" + std::to_string(talker)].Get<interface::showChat>()._num);
    }
    // The last layout is one for which the magicians have no hints, so all five keep the id they
    // were built with.
    if (i == 4) {
      EXPECT_THAT(said, testing::Each(std::string("5400")));
      continue;
    }
    const int ball = layouts[i][0], smoke_door = layouts[i][2];
    // The texts are loaded again after each change of language. The first language is checked just
    // for having a text under every new id; the second supplies the English words searched below.
    Game()._language = 0;
    Game()._loadCSV();
    for (const std::string& id : said)
      EXPECT_TRUE(id == "5400" || !Game()._array_chat.Last(id).empty()) << id;
    Game()._language = 1;
    Game()._loadCSV();
    std::vector<std::string> hints;
    for (const std::string& id : said) {
      if (id != "5400") hints.push_back(Game()._array_chat.Last(id));
    }
    // Three of the five magicians give a hint, and the other two keep 5400.
    ASSERT_EQ(hints.size(), 3u) << i;
    const char* ordinals[] = {"first", "second", "third", "fourth"};
    EXPECT_THAT(hints, testing::Contains(testing::HasSubstr(std::string(ordinals[ball]) + " cup")));
    // The door called false is not the one that draws the smoke, which is the real one.
    const auto door =
        std::ranges::find_if(hints, [](const std::string& hint) { return hint.starts_with("Door "); });
    ASSERT_NE(door, hints.end());
    // "Door " is five characters long, so index 5 holds the number: "Door 3" gives 3.
    EXPECT_NE((*door)[5] - '0', smoke_door) << *door;
  }
}

TEST_F(HallOfMirrors, TheRealDoorDrawsTheSmokeThatTheLitTorchGives) {
  Open(R"(
- {name: flame, at: [0, 1]}
- name: smoke
  active: false
  with: [s54_torchSmoke]
  children: [{each: {n: 0..2}, name: $n, active: false, with: [Body: {gravity_scale: 0}]}]
- {each: {n: 1..3, x: [-2, 2, 20]}, name: $n, active: false, at: [$x, 1.3], with: [s54_smokeCloseDoor: {_smoke: /smoke}]}
)");
  Game().boy_torch_fire = stage["flame"];
  const auto puffs = [&] {
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += Sees("smoke/" + std::to_string(i));
    return shown;
  };
  stage["smoke"].Show();
  stage.Run(3);
  EXPECT_EQ(puffs(), 0) << "an unlit torch gives no smoke";
  Game()._save_scene[231] = 1;
  stage.Run(3);
  ASSERT_EQ(puffs(), 3);
  // The flame is at height 1 and the puffs appear 0.3 above it. Their bodies have no gravity, so
  // they have not sunk by now.
  EXPECT_NEAR(stage["smoke/0"].Position().y, 1.3, 1e-4);
  stage["smoke/1"].Hide();
  stage.Run(1);
  EXPECT_EQ(puffs(), 3) << "a puff that has gone comes again";

  for (const auto& [door, pulled] : {std::pair{3, false}, {1, true}}) {
    Game()._save_scene[164] = door;
    // Stops the puffs, so a pull left over from the round before cannot pass for one from this
    // door.
    for (int i = 0; i < 3; ++i) stage["smoke/" + std::to_string(i)].Get<Body>().velocity = Vec2(0);
    for (const char* name : {"1", "2", "3"}) stage[name].Show();
    stage.Run(0.35f);
    for (int i = 0; i < 3; ++i) {
      const Vec2 velocity = stage["smoke/" + std::to_string(i)].Get<Body>().velocity;
      // Door 1 stands at -2, left of the flame at 0, so its pull shows as a velocity below -1.
      // With door 3 chosen, at 20, no puff may move left like that, although door 1 is showing
      // too.
      EXPECT_EQ(velocity.x < -1, pulled) << "door " << door << ", puff " << i;
    }
  }
}

}  // namespace
