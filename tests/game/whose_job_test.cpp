// A thing that only one of the two can work shows its hint to the other as well, and using it there says on
// the screen whose job it is, so that neither Milo nor Tuppence meets a thing that stays silent.

#include <string>

#include "pavilion.h"
#include "support/player/ways.h"

namespace {

using testing_support::Pavilion;
using walkthrough::Player;

struct Case {
  std::string scene, spot;
  bool as_dog;
  std::string says;
};

struct WhoseJob : Pavilion, testing::WithParamInterface<Case> {};

TEST_P(WhoseJob, TheOtherOneIsToldWhoseJobItIs) {
  const Case& job = GetParam();
  Arrive(job.scene);
  if (job.as_dog) player.SwitchToDog();
  const std::string other = job.spot + (job.as_dog ? "/forDog" : "/forBoy");
  player.StartUsing(other);
  player.WaitFor(
      "the answer", [&] { return player.Sees("Canvas/popupMessage"); }, 3);
  player.Snap(job.scene + "-" + job.says);
  EXPECT_EQ(player.Reads("Canvas/popupMessage/Text"), Player::Text(job.says));
  EXPECT_FALSE(player.Sees("scene/" + job.spot + "/hint")) << "the spot's own hint stays for the one who can";
  player.WaitUntilFree();
  EXPECT_EQ(state::Game().IsBoyPlaying(), !job.as_dog) << "nobody is switched for the player";
}

struct WhoseJobByPad : Pavilion {
  WhoseJobByPad() : Pavilion(walkthrough::kPadWay.make()) {}
};

TEST_F(WhoseJobByPad, SaysWhichButtonSwitchesAndSaysItAgainAtTheNextTry) {
  Arrive("30");
  // A pad is in hand once it has been touched.
  player.NudgeStick({0, 1});
  player.SwitchToDog();
  for (int time = 0; time < 2; ++time) {
    player.StartUsing("console/forDog");
    player.WaitFor(
        "the answer", [&] { return player.Sees("Canvas/popupMessage"); }, 3);
    EXPECT_EQ(player.Reads("Canvas/popupMessage/Text"), Player::Text("onlyBoyPad"));
    player.WaitUntilFree();
    player.Wait(1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, WhoseJob,
                         testing::Values(Case{"30", "console", true, "onlyBoy"},
                                         Case{"75", "ringmaster", true, "onlyBoy"},
                                         Case{"88", "stove", false, "onlyDog"},
                                         Case{"54", "reflection", false, "onlyDog"}),
                         [](const auto& info) { return info.param.says + "_" + info.param.scene; });

/// How many hints stand on the screen.
int HintsShown(Player& player) {
  int shown = 0;
  player.Thing("scene").Walk(
      [&](const engine::Object& each) { shown += each.Name() == "hint" && each.IsActive(); });
  return shown;
}

// Where the scene already answers the other one at the same thing, as the dog's own spot beside the boy's
// remark, one hint stands over it for each of them.
struct PairedSpots : Pavilion {};

TEST_F(PairedSpots, ShowOneHintToEach) {
  Arrive("31");
  const engine::Vec2 trolley = player.Thing("scene/sniff").Position();
  player.WalkTo(trolley);
  player.WaitFor(
      "the boy's hint", [&] { return player.Sees("scene/trolleyLook/hint"); }, 10);
  EXPECT_EQ(HintsShown(player), 1);
  player.SwitchToDog();
  player.WalkTo(trolley);
  player.WaitFor(
      "the dog's hint", [&] { return player.Sees("scene/sniff/hint"); }, 10);
  EXPECT_EQ(HintsShown(player), 1);
}

}  // namespace
