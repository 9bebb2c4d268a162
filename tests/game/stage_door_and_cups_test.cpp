// Bobo's stage door and the Marvellos' cups, as a newcomer meets them: Bobo's hand stays on his own pad,
// which types the code again when it is clicked; the door's pad shows each digit as it is typed and puts out
// a wrong code under its red lamp; and the ball is seen in front of the cups, and then under the first of
// them, before the shuffle begins.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ui/picking.h"
#include "pavilion.h"
#include "support/player/sight.h"

namespace {

using namespace engine;
using testing_support::Pavilion;
using walkthrough::Look;
using walkthrough::PictureOf;
using walkthrough::Player;
using walkthrough::ScreenPointOf;

/// Where the thing is drawn on the screen, if it is drawn at all.
std::optional<Box> DrawnBox(std::string_view path) {
  Object* thing = Look(path);
  if (!thing || !thing->IsActive()) return std::nullopt;
  std::optional<Box> screen;
  for (const Box& own : PictureBoxesOf(*thing)) {
    const Box box{LocalToScreen(*thing, own.min), LocalToScreen(*thing, own.max)};
    const Box upright{glm::min(box.min, box.max), glm::max(box.min, box.max)};
    screen = screen ? Box{glm::min(screen->min, upright.min), glm::max(screen->max, upright.max)} : upright;
  }
  return screen;
}

bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Says(Player& player, const std::string& words) {
  try {
    player.WaitFor(words, [&] {
      return player.Sees("scene/conversation/bubble") &&
             player.Reads("scene/conversation/bubble/chat/body/Text").find(words) != std::string::npos;
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

struct StageDoorAndCups : Pavilion {
  /// The keys of Bobo's pad in the order in which they light, until his hand comes to rest beside them.
  std::string WatchBoboType() {
    std::string lit;
    player.WaitFor(
        "Bobo to rest his hand",
        [&] {
          for (char key = '1'; key <= '9'; ++key) {
            if (lit.find(key) == std::string::npos && DrawnBox(fmt::format("scene/watch/pressed/{}", key)))
              lit += key;
          }
          return player.Sees("scene/watch/ask");
        },
        15);
    return lit;
  }

  /// The digits that the door's pad shows, a dot for a place that shows none.
  std::string Display() {
    std::string shown;
    for (int place = 0; place < 4; ++place) {
      const std::string path = fmt::format("scene/pad/lock/screen/{}", place);
      const std::string picture = DrawnBox(path) ? PictureOf(player.Thing(path)) : "";
      shown += picture.empty() ? '.' : picture.back();
    }
    return shown;
  }
};

TEST_F(StageDoorAndCups, BobosPadIsHisToTypeAgainAndTheDoorsPadShowsWhatIsTyped) {
  Arrive("70");
  player.Use("doorman");
  player.WaitFor(
      "Bobo's pad", [&] { return player.Sees("scene/watch"); }, 20);
  const std::string typed = WatchBoboType();
  ASSERT_EQ(typed, std::to_string(Cell(224))) << "each key lights as he types it";
  // His hand rests on his own pad, beside the keys, and covers none that he pressed.
  player.Wait(0.6f);
  const std::optional<Box> hand = DrawnBox("scene/watch/finger");
  ASSERT_TRUE(hand) << "the hand that typed is still there";
  for (const char key : typed)
    EXPECT_FALSE(Overlap(*hand, *DrawnBox(fmt::format("scene/watch/pressed/{}", key))))
        << key << " under the hand at " << hand->min.x << " " << hand->min.y << " to " << hand->max.x << " "
        << hand->max.y;
  player.Snap("Bobo's hand beside his pad");

  // A click on his pad asks him again: the keys go dark and light once more, in the same order.
  player.Press("scene/watch/ask");
  player.Wait(0.2f);
  EXPECT_FALSE(DrawnBox(fmt::format("scene/watch/pressed/{}", typed[0])));
  EXPECT_EQ(WatchBoboType(), typed);
  player.Close("scene/watch");
  EXPECT_TRUE(Says(player, "I didn't tell you a thing"));
  player.WaitUntilFree();

  // The door's pad shows each digit as it goes in; a wrong code goes out under the red lamp.
  std::string wrong = typed;
  std::ranges::rotate(wrong, wrong.begin() + 1);
  player.Use("keypad");
  EXPECT_EQ(Display(), "....");
  for (int place = 0; place < 4; ++place) {
    player.Press(fmt::format("scene/pad/lock/keys/{}", wrong[place]));
    player.Wait(0.1f);
    EXPECT_EQ(Display(), wrong.substr(0, place + 1) + std::string(3 - place, '.'));
  }
  player.Snap("a wrong code on the door's pad");
  EXPECT_TRUE(player.Sees("scene/pad/wrong")) << "the red lamp";
  player.WaitFor(
      "the wrong code to go out", [&] { return Display() == "...."; }, 2);
  EXPECT_TRUE(player.Sees("scene/pad")) << "the pad is still open as the code goes out";
  EXPECT_TRUE(Says(player, "watch Bobo's finger again"));
  EXPECT_FALSE(player.Sees("scene/pad"));
  player.WaitUntilFree();

  player.Use("keypad");
  EXPECT_EQ(Display(), "....") << "opened again, the pad starts empty";
  EXPECT_FALSE(player.Sees("scene/pad/wrong"));
  for (const char key : typed) player.Press(fmt::format("scene/pad/lock/keys/{}", key));
  EXPECT_EQ(Display(), typed);
  EXPECT_TRUE(player.Sees("scene/pad/right")) << "the green lamp";
  EXPECT_TRUE(Says(player, "It opened!"));
  EXPECT_EQ(Cell(225), 1);
}

TEST_F(StageDoorAndCups, TheBallIsSeenInFrontOfTheCupsAndThenUnderTheFirstBeforeTheShuffle) {
  // Straight to the table, while Milo is still saying what he thinks of the hall: he finishes first.
  Arrive("54");
  player.WaitFor("Milo to speak", [&] { return player.Sees("scene/conversation/bubble"); });
  player.StartUsing("cups");
  player.WaitFor(
      "the cups", [&] { return player.Sees("scene/cupGame") && !walkthrough::IsScreenCovered(); }, 15);

  const auto x_of = [&](std::string_view path) { return ScreenPointOf(player.Thing(path)).x; };
  std::array<float, 4> rest{};
  for (int cup = 0; cup < 4; ++cup) rest[cup] = x_of(fmt::format("scene/cupGame/shuffle/cup{}", cup + 1));
  const float cup1_y = ScreenPointOf(player.Thing("scene/cupGame/shuffle/cup1")).y;
  const float step = rest[1] - rest[0];

  float seconds = 0, ball_in_front = 0, ball_under_lifted_cup = 0;
  bool swapped = false, line_over_cups = false;
  while (!swapped && seconds < 8) {
    player.Wait(1 / 60.f);
    seconds += 1 / 60.f;
    line_over_cups |= player.Sees("scene/conversation/bubble");
    for (int cup = 0; cup < 4; ++cup)
      swapped |= std::abs(x_of(fmt::format("scene/cupGame/shuffle/cup{}", cup + 1)) - rest[cup]) > step / 4;
    const std::optional<Box> ball = DrawnBox("scene/cupGame/ball/pic");
    if (!ball) continue;
    const float ball_x = (ball->min.x + ball->max.x) / 2;
    const bool lifted =
        std::abs(ScreenPointOf(player.Thing("scene/cupGame/shuffle/cup1")).y - cup1_y) > step / 4;
    if (std::abs(ball_x - (rest[1] + rest[2]) / 2) < step / 4) ball_in_front += 1 / 60.f;
    if (lifted && std::abs(ball_x - rest[0]) < step / 4) ball_under_lifted_cup += 1 / 60.f;
  }
  ASSERT_TRUE(swapped) << "the shuffle begins";
  EXPECT_FALSE(line_over_cups) << "Milo finished speaking before the cups came up";
  EXPECT_GT(ball_in_front, 2.f) << "the ball waits in front of the cups, where the eye finds it";
  EXPECT_GT(ball_under_lifted_cup, 0.4f) << "and is seen under the first cup before it comes down";
  EXPECT_GT(seconds, 3.5f);
}

}  // namespace
