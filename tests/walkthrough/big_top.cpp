// The first half of the big top: Milo learns the stage door's code by watching Bobo type it, and is dressed
// as the new act; Tuppence finds the juggling club under a caravan and La Stiletta's knives under the
// benches; Milo misses the red circle, tries again and puts all six knives in it; he falls off the high wire
// once and crosses it, and rides Rajah over the fires, the second time to the flag.

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

namespace {

using engine::Object;
using engine::Vec2;
using walkthrough::Player;

int Cell(int index) { return state::Game()._save_scene[index]; }

/// Whether that tune of the game's music can be heard.
bool Hears(Player& player, const std::string& tune) {
  return player.Thing("GameManager/" + tune).Get<engine::AudioSource>().IsPlaying();
}

/// Whether some chapter plays the way up to the stage door. Without one, this chapter starts a new game
/// there.
bool IsReachedFromTheDeck() {
  return std::ranges::any_of(walkthrough::Chapters(), [](const auto& chapter) {
    return chapter.first_scene >= 56 && chapter.first_scene < 70;
  });
}

void StartAtTheStageDoor(Player& player) {
  using namespace state;
  GameManager& game = Game();
  game.StartNewGame("70");
  player.WaitFor("the way to the stage door", [] { return SceneName() == "load"; });
  game._save_game[flag::kDogInParty] = 1;
  game._boyNowScene = game._dogNowScene = "70";
  game._dogFollowToNextScene = true;
}

/// The keys that Bobo's finger presses, in their order, as they light up. They stay lit until the player
/// closes the pad.
std::string WatchBoboType(Player& player) {
  std::string keys;
  player.WaitFor(
      "Bobo to start typing", [&] { return player.Sees("scene/watch"); }, 15);
  for (int look = 0; look < 200 && keys.size() < 4; ++look) {
    for (char key = '1'; key <= '9'; ++key) {
      if (keys.find(key) == std::string::npos && player.Sees(std::string("scene/watch/pressed/") + key))
        keys += key;
    }
    player.Wait(0.05f);
  }
  player.Close("scene/watch");
  return keys;
}

void TypeOnThePad(Player& player, const std::string& keys) {
  player.Use("keypad");
  for (const char key : keys) player.Press(std::string("scene/pad/lock/keys/") + key);
  player.WaitUntilFree();
}

void ThrowSixKnives(Player& player) {
  for (int knife = 0; knife < 6; ++knife) {
    player.WaitFor(
        "the next knife", [&] { return player.Sees("scene/knives/controls/shot"); }, 10);
    if (knife == 1) player.Snap("the dummy's complaint");
    player.Press("scene/knives/controls/shot");
    player.WaitFor(
        "the knife to fly", [&] { return !player.Sees("scene/knives/controls/shot"); }, 5);
  }
}

/// Steers the cross-hair by its arrows to a point of the board, as a person would by eye.
void AimAt(Player& player, Vec2 target) {
  constexpr float kSpeed = 0.1f / 0.015f;
  for (int look = 0; look < 4; ++look) {
    const Vec2 off = target - Vec2(player.Thing("scene/knives/game/aim").Position());
    if (std::abs(off.x) < 0.2f && std::abs(off.y) < 0.2f) return;
    if (std::abs(off.x) >= 0.2f)
      player.Hold(off.x > 0 ? "scene/knives/controls/right" : "scene/knives/controls/left",
                  std::abs(off.x) / kSpeed);
    if (std::abs(off.y) >= 0.2f)
      player.Hold(off.y > 0 ? "scene/knives/controls/up" : "scene/knives/controls/down",
                  std::abs(off.y) / kSpeed);
  }
}

/// Jumps each fire as it comes: a tap for a low one, the button held for a high one.
void RideOverTheFires(Player& player) {
  constexpr float kSensorX = -3.7f, kTapLead = 1.6f, kHeldLead = 3.3f;
  Object& course = player.Thing("scene/ride/course");
  Object& button = player.Thing("scene/ride/runner/controls/jump");
  for (Object& fire : course.Children()) {
    if (!fire.Name().starts_with("fire")) continue;
    const bool high = fire.TryChild("flame") && fire.Child("flame").Position().y > -3;
    Object& collider = fire.Child("holder/fireCollider");
    player.WaitFor(
        "the next fire to come near",
        [&] { return collider.Position().x - kSensorX <= (high ? kHeldLead : kTapLead); }, 20);
    ASSERT_TRUE(player.Sees("scene/ride/runner/controls"))
        << "the ride ended before " << fire.Name() << " at " << collider.Position().x << " runner "
        << player.Sees("scene/ride/runner") << " tiger y " << player.Thing("scene/ride/jumper").Position().y;
    player.hands().Hold(button, high ? 1.1f : 0.1f);
  }
}

}  // namespace

WALKTHROUGH_CHAPTER(70, big_top) {
  if (IsReachedFromTheDeck()) {
    player.Use("to70");
  } else {
    StartAtTheStageDoor(player);
  }
  player.ArriveIn("70");
  player.Snap("stage door");
  player.Use("doorman");
  const std::string code = WatchBoboType(player);
  EXPECT_EQ(code.size(), 4u) << "Bobo types four keys";
  player.WaitUntilFree();

  std::string wrong = code;
  std::ranges::reverse(wrong);
  TypeOnThePad(player, wrong);
  EXPECT_EQ(Cell(225), 0) << "a wrong code leaves the door shut, and the pad closed";
  EXPECT_FALSE(player.Sees("scene/pad"));
  TypeOnThePad(player, code);
  EXPECT_EQ(Cell(225), 1);
  EXPECT_EQ(Cell(230), 1) << "Bobo has dressed him in the top hat and cloak";
  player.Snap("the new act");

  player.Fetch("caravan", 121);
  player.Use("to74");

  player.ArriveIn("74");
  player.Snap("practice tent");
  player.Use("thrower");
  player.WaitUntilFree();
  player.Fetch("benches", 106);
  player.Give("knivesBack", 106);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(220), 1);

  player.Use("board");
  player.Wait(1);  // she lets him throw once the board is lit
  AimAt(player, Vec2(player.Thing("scene/knives/bodyCollider").Position()));
  EXPECT_TRUE(Hears(player, "action"));
  ThrowSixKnives(player);  // all into the poor dummy
  player.WaitFor(
      "the answers", [&] { return player.Sees("Canvas/option"); }, 10);
  player.Answer(0);
  EXPECT_EQ(Cell(226), 0) << "no knife in the red circle";
  player.WaitFor(
      "the board again", [&] { return player.Sees("scene/knives/controls/shot"); }, 10);
  AimAt(player, player.Thing("scene/knives/redCircle").Position());
  player.Snap("aiming");
  ThrowSixKnives(player);
  player.Answer(1);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(226), 1);
  EXPECT_EQ(Cell(310), 1) << "six of six";
  player.Wait(1);
  EXPECT_TRUE(Hears(player, "bigtop")) << "the chapter's tune comes back after the audition";
  player.Use("to75");

  player.ArriveIn("75");
  player.Snap("ring");
  player.Use("ringmaster");
  player.WaitUntilFree();
  player.Use("ladder");
  player.WaitFor(
      "the net", [&] { return player.Sees("scene/rope/fall"); }, 12);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(232), 0) << "the first wobble went unanswered";
  player.Use("ladder");
  for (const char* balance : {"balance1", "balance2", "balance3"}) {
    const std::string prompt = std::string("scene/rope/") + balance;
    player.WaitFor(
        balance, [&] { return player.Sees(prompt); }, 10);
    if (std::string(balance) == "balance2") player.Snap("on the wire");
    player.Press(prompt);
  }
  player.WaitFor(
      "the far platform", [] { return Cell(232) == 1; }, 6);
  player.WaitUntilFree();

  player.Use("rajahSpot/mount");
  player.WaitFor(
      "a fire", [&] { return player.Sees("scene/singed"); }, 20);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(233), 0);
  player.Use("rajahSpot/mount");
  player.Wait(1.1f);
  EXPECT_TRUE(Hears(player, "action"));
  RideOverTheFires(player);
  player.Snap("over the fires");
  player.WaitFor(
      "the flag", [] { return Cell(233) == 1; }, 12);
  player.WaitUntilFree();
  player.Snap("the bow");
  player.Wait(1);
  EXPECT_TRUE(Hears(player, "bigtop")) << "the chapter's tune comes back after the ride";
  EXPECT_FALSE(Hears(player, "action"));
  player.Use("to76");
  player.ArriveIn("76");
}
