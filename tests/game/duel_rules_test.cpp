// Bill's duel as a newcomer meets it: his answer and then the rules are read to their end before anyone is
// charged at, and the boy's car answers the keys only from then on.

#include <algorithm>
#include <string>
#include <string_view>

#include "pavilion.h"

namespace {

using testing_support::Pavilion;

constexpr std::string_view kWheel = "scene/duel/s34_2_gameManager/rocker";

struct DuelRules : Pavilion {
  /// The words in the scene's bubble now, laid out on one line, or nothing when it is not shown.
  std::string Bubble() {
    if (!player.Sees("scene/conversation/bubble")) return "";
    std::string text = player.Reads("scene/conversation/bubble/chat/body/Text");
    std::ranges::replace(text, '\n', ' ');
    return text;
  }
};

TEST_F(DuelRules, NobodyChargesBeforeTheRulesHaveBeenRead) {
  Arrive("34_2");
  const std::string answer = state::Game()._array_chat.Last("3402", "");
  const std::string rules = state::Game()._array_chat.Last("3403", "");
  player.StartUsing("challenge");
  player.WaitFor(
      "Bill's answer in full", [&] { return Bubble() == answer; }, 10);
  // The bubble is laid out with the whole line before it types it out.
  player.WaitFor(
      "the rules being typed",
      [&] { return !Bubble().empty() && rules.starts_with(Bubble()) && Bubble() != rules; }, 15);
  player.WaitFor(
      "the rules in full", [&] { return Bubble() == rules; }, 5);
  player.Snap("the rules");

  // Every moment the rules stand, Bill's car and the boy's stay where they are, keys or none.
  const engine::Vec2 bill = player.Thing("scene/bossCar").Position();
  const engine::Vec2 car = player.Thing("scene/car").Position();
  player.Steer(kWheel, {-1, -1});
  player.WaitFor(
      "the rules to be read", [&] { return Bubble().empty(); }, 15);
  EXPECT_LT(engine::Distance(player.Thing("scene/bossCar").Position(), bill), 0.01f);
  EXPECT_LT(engine::Distance(player.Thing("scene/car").Position(), car), 0.01f);

  // Then the bout is on: the car drives, and Bill charges.
  player.WaitFor(
      "the boy's car to drive",
      [&] { return engine::Distance(player.Thing("scene/car").Position(), car) > 0.5f; }, 3);
  player.Steer(kWheel, {0, 0});
  player.WaitFor(
      "Bill's charge",
      [&] { return engine::Distance(player.Thing("scene/bossCar").Position(), bill) > 0.5f; }, 5);
}

}  // namespace
