// The prize wheel, beside a bare game manager. Each prize's show object hands out what the scene's would.

#include "game/arcade/prize_choice.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace state;

// The pull and the prizes start inactive: showing the pull is what turns the wheel, and a prize
// that becomes shown is the wheel's answer. The lights are listed in the order of their names, so
// the name of a lit one is also its sector. The consolation is a child of the prizes but is not
// wired to the wheel, so only Spin shows it.
constexpr std::string_view kWheel = R"(
- {name: manager, with: [GameManager]}
- {each: {n: [spin, spin2, stop]}, name: $n, with: [AudioSource: {clip: tick, play_on_activate: false}]}
- {each: {n: [show, handle]}, name: $n, with: [Animator: {states: {"0": {}, "1": {}}}]}
- {each: {n: [disc, rim]}, name: $n}
- {name: lights, children: [{each: {n: 0..7}, name: $n, active: false}]}
- {name: stars, children: [{each: {n: 0..2}, name: $n, active: false}]}
- name: prizes
  children:
    - {name: "3_1", active: false, with: [Outcome: {gives: [50], saves: false}]}
    - {name: "3_2", active: false, with: [Outcome: {gives: [51], sets: [scene65=1], saves: false}]}
    - {name: "2_1", active: false, with: [Outcome: {gives: [54], sets: [scene65=2], saves: false}]}
    - {name: "2_2", active: false, with: [Outcome: {gives: [55], sets: [scene65=3], saves: false}]}
    - {name: "1", active: false, with: [Outcome: {gives: [56, 26], saves: false}]}
    - {name: none, active: false}
    - {name: consolation, active: false, with: [Outcome: {gives: [55], sets: [scene65=3], saves: false}]}
- name: wheel
  with:
    - s26_turntable: {_point1: /disc, _point2: /rim, _sound1: /spin, _sound2: /spin2, _sound3: /stop,
        _turntableLight: /show, _controler: /handle, _light: [/lights/0, /lights/1, /lights/2, /lights/3, /lights/4,
        /lights/5, /lights/6, /lights/7], _prize3_1show: /prizes/3_1, _prize3_2show: /prizes/3_2,
        _prize2_1show: /prizes/2_1, _prize2_2show: /prizes/2_2, _prize1show: /prizes/1, _prizeNoneShow: /prizes/none,
        _vipLight: [/stars/0, /stars/1, /stars/2]}
- {name: pull, active: false, with: [s26_switch: {_manager: /wheel}]}
)";

struct PrizeWheel : testing::Test {
  // The review flag is set through Game(), so this stage's manager is made the instance first.
  void Open(bool review_build = false) {
    stage.Open(std::string(kWheel));
    stage.Frames();
    stage["manager"].Get<GameManager>().BecomeInstance();
    Game()._isBanShu = review_build;
  }

  /// Pulls the lever and waits for the wheel to stop. Answers the prize that it showed.
  std::string Spin() {
    // Last spin's prize is still shown. Left that way, it would end the wait below on its first
    // look, with the old name.
    for (Object& prize : stage["prizes"].Children()) prize.Hide();
    // The pull stays shown after a spin, so it has to be hidden before showing it can count as a
    // new pull.
    stage["pull"].Hide();
    stage["pull"].Show();
    std::string shown;
    // When no prize comes within the 10 seconds, the answer is an empty string, which matches no
    // prize that a test expects.
    stage.RunUntil(
        [&] {
          for (Object& prize : stage["prizes"].Children()) {
            if (prize.IsShown()) shown = prize.Name();
          }
          return !shown.empty();
        },
        10);
    // In the scene, a "none" that leaves the boy without a helmet is made up for.
    if (shown == "none" && Game()._save_items[55] == kNotFound && Game()._save_items[51] != kNotFound)
      stage["prizes/consolation"].Show();
    return shown;
  }

  float Angle() { return stage["disc"].LocalAngle(); }
  // The lowest lit sector, or -1 when all eight are dark.
  int LitSector() {
    for (int i = 0; i < 8; ++i) {
      if (stage["lights/" + std::to_string(i)].IsShown()) return i;
    }
    return -1;
  }
  int Stars() {
    int shown = 0;
    for (Object& star : stage["stars"].Children()) shown += star.IsShown();
    return shown;
  }

  testing_support::Stage stage;
};

TEST_F(PrizeWheel, HandsOutItsWholeChainAndThenNothing) {
  Open();
  // Eight lights share the circle, 45 degrees each, so angle and sector must agree: 150 / 45 is
  // 3.3, sector 3, and 336 / 45 is 7.5, sector 7. The stars follow what the prizes write to
  // scene65: 3_1 writes nothing, 3_2, 2_1 and 2_2 write 1, 2 and 3, and the last prize leaves it
  // at 3.
  struct Stop {
    std::string prize;
    float angle;
    int sector, stars;
  };
  for (const Stop& stop : {Stop{"3_1", 150, 3, 0},
                           {"3_2", 336, 7, 1},
                           {"2_1", 288, 6, 2},
                           {"2_2", 204, 4, 3},
                           {"1", 114, 2, 3}}) {
    EXPECT_EQ(Spin(), stop.prize);
    EXPECT_NEAR(Angle(), stop.angle, 0.01f) << stop.prize;
    EXPECT_NEAR(stage["rim"].LocalAngle(), stop.angle, 0.01f);
    EXPECT_EQ(LitSector(), stop.sector) << stop.prize;
    EXPECT_EQ(Stars(), stop.stars) << stop.prize;
    stage.Run(2.1f);
    EXPECT_EQ(LitSector(), -1) << "the lights go out after the prize";
  }
  // Item 26 comes from prize 1 alone, together with 56.
  EXPECT_EQ(Game()._save_items[26], kInBag);
  for (int spin = 0; spin < 4; ++spin) {
    EXPECT_EQ(Spin(), "none");
    // A spin without a prize has two places to stop, 72 in sector 1 and 246 in sector 5, and
    // either will do.
    EXPECT_TRUE(Angle() == 72 || Angle() == 246) << Angle();
    EXPECT_TRUE(LitSector() == 1 || LitSector() == 5);
    stage.Run(2.1f);
  }
}

TEST_F(PrizeWheel, AReviewBuildStopsAfterTheCorksAndCanStillBeFinished) {
  Open(true);
  // The first "none" finds 51 won and 55 not, so Spin shows the consolation, which gives 55 and
  // sets scene65 to 3. That opens the way to prize 1 on the next pull. The last "none" finds 55 in
  // the bag and adds nothing.
  for (const std::string_view prize : {"3_1", "3_2", "none", "1", "none"}) {
    EXPECT_EQ(Spin(), prize);
    stage.Run(2.1f);
  }
  EXPECT_EQ(Game()._save_items[54], kNotFound) << "no biscuit in a review build";
  for (const int item : {50, 51, 55, 56, 26}) EXPECT_EQ(Game()._save_items[item], kInBag) << item;
}

TEST_F(PrizeWheel, PullingTheLeverAgainWhileItTurnsChangesNothing) {
  Open();
  // Spin would wait for the prize, so the lever is worked by hand here: five more pulls, 0.6
  // seconds apart, reach over the first 3 seconds.
  stage["pull"].Show();
  for (int pull = 0; pull < 5; ++pull) {
    stage.Run(0.6f);
    stage["pull"].Hide();
    stage["pull"].Show();
  }
  ASSERT_TRUE(stage.RunUntil([&] { return stage["prizes/3_1"].IsShown(); }, 10));
  // Half a second more gives a second turn time to show itself, by moving the disc off 150 or by
  // bringing out the next prize.
  stage.Run(0.5f);
  EXPECT_NEAR(Angle(), 150, 0.01f);
  EXPECT_FALSE(stage["prizes/3_2"].IsShown()) << "one spin, one prize";
  EXPECT_EQ(Game()._save_items[50], kInBag);
}

TEST(PrizeChoice, FollowsTheStarsBeforeTheChain) {
  const testing_support::Stage stage;  // for the map, which names the items
  struct Case {
    int stars;
    std::vector<int> won;
    bool review;
    std::string_view prize;
  };
  // Three stars lead straight to prize 1, even with nothing won, and to nothing once 56 is won.
  // Below that, the first prize not yet won is next, whatever later ones are held: 50, 51 and 55
  // without 54 give 2_1.
  for (const Case& c : std::vector<Case>{{3, {}, false, "1"},
                                         {3, {56}, false, "none"},
                                         {4, {56}, true, "none"},
                                         {0, {50, 51}, true, "none"},
                                         {0, {50, 51, 54, 55}, false, "none"},
                                         {2, {50, 51, 55}, false, "2_1"},
                                         {0, {51}, false, "3_1"}}) {
    ItemCells items;
    // Marked as used, not as in the bag: a prize that has been spent still counts as won.
    for (const int item : c.won) items[item] = kUsed;
    EXPECT_EQ(arcade::ChoosePrize(c.stars, items, c.review), c.prize)
        << c.stars << " stars, review " << c.review;
  }
}

}  // namespace
