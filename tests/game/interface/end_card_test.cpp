// The last picture says how to leave it in the way of the device in hand, and leaving that way works.

#include <array>
#include <string>

#include "game/state/game_manager.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using state::Game;

class EndCard : public testing::TestWithParam<Way> {
 protected:
  Player player{GetParam().make(), 5};
};

TEST_P(EndCard, SaysWhatToPressForTheDeviceInHand) {
  struct Words {
    const char* way;
    const char* shown;
    const char* text;
  };
  constexpr std::array kWords{Words{"Mouse", "keys", "s95_pressKeys"},
                              Words{"Touch", "touch", "s95_pressTouch"}, Words{"Pad", "pad", "s95_pressPad"}};
  player.Launch();
  Game().StartNewGame("95");
  player.WaitFor("the title to go", [] { return state::SceneName() == "load"; });
  // A save made at the end comes back to the last picture.
  Game()._save_scene[300] = 1;
  // The game takes a pad up at its first push.
  if (GetParam().name == kPadWay.name) player.NudgeStick({0, -1});
  player.WaitFor(
      "the end", [&] { return player.Sees("scene/ending"); }, 60);
  player.Wait(1);

  for (const Words& words : kWords) {
    const std::string line = "scene/ending/words/press/" + std::string(words.shown);
    if (GetParam().name == words.way) {
      EXPECT_TRUE(player.Sees(line));
      EXPECT_EQ(player.Reads(line), Player::Text(words.text));
    } else {
      EXPECT_FALSE(player.Sees(line)) << line;
    }
  }
  player.Press("scene/ending/anywhere");
  player.WaitFor(
      "the title", [] { return state::SceneName() == "start"; }, 10);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndCard, testing::Values(kMouseWay, kTouchWay, kPadWay), NameOfWay);

}  // namespace
}  // namespace walkthrough
