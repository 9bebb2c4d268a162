// The way up by the claw, as a newcomer meets it: the line that says what to do is read whole, and with the
// hard hat on the screen says it too and points at the cross for as long as Milo is not standing on it.

#include <algorithm>
#include <cmath>
#include <string>

#include "pavilion.h"

namespace {

using testing_support::Pavilion;
using walkthrough::Player;

struct ClawCross : Pavilion {
  /// The words on the screen of this part of the machine's help.
  std::string Words(const std::string& help) {
    const std::string at = "scene/game/" + help + "/holds/crossWords/words";
    return player.Sees(at) ? player.Reads(at) : "";
  }

  bool PointsAtTheCross() {
    const std::string at = "scene/game/crossPointed/holds/pointer";
    return player.Sees(at) &&
           std::abs(player.Thing(at).Position().x - player.Thing("scene/cross").Position().x) < 0.3f;
  }
};

TEST_F(ClawCross, TheScreenSaysWhatToDoAndPointsAtTheCrossUntilHeStandsOnIt) {
  Arrive("30", [] { state::Game()._save_items[55] = state::kInBag; });
  player.Give("hardHat", 55);
  // Laid out in the bubble, the line breaks where spaces were.
  const auto plain = [](std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
  };
  const std::string line = state::Game()._array_chat.Last("3004", "");
  player.WaitFor(
      "the whole line",
      [&] {
        return player.Sees("scene/conversation/bubble") &&
               plain(player.Reads("scene/conversation/bubble/chat/body/Text")) == line;
      },
      8);
  player.Wait(3);
  EXPECT_TRUE(player.Sees("scene/conversation/bubble")) << "it stays to be read";
  player.WaitUntilFree();

  player.Use("console");
  EXPECT_EQ(Words("controls/steer"), Player::Text("s30_steer"));
  EXPECT_TRUE(PointsAtTheCross());
  player.Snap("steering");

  // Dropped where it rests, the claw still comes down, and the screen says to hurry.
  player.Press("scene/game/controls/shot");
  player.WaitFor(
      "the hurry", [&] { return Words("hurry/while") == Player::Text("s30_run"); }, 4);
  EXPECT_TRUE(PointsAtTheCross());
  player.Snap("hurry");
  player.WalkTo(player.Thing("scene/cross").Position());
  player.WaitFor(
      "Milo on the cross", [] { return state::Game()._save_scene[77] == 1; }, 4);
  player.Wait(0.3f);
  EXPECT_FALSE(PointsAtTheCross()) << "no longer, once he is there";
}

}  // namespace
