// The prize wheel, the left luggage office and the balloon gallery, each entered from the arcade's hall and
// left for it again: Lou's wheel pays out the helmet, the ticket and the corks, the trunk opens to the
// number on its label, and the prize case to the digits on the balloons.

#include "engine/graphics/sprite_renderer.h"
#include "game/state/game_manager.h"
#include "walkthrough/arcade.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

/// Goes from the hall through a room's door.
void EnterFromTheHall(Player& player, const std::string& room) {
  player.Use("to" + room);
  player.ArriveIn(room);
}

void BackToTheHall(Player& player) {
  player.WaitUntilFree();
  player.Use("to17");
  player.ArriveIn("17");
}

/// The digit that a picture shows, by the number that ends its sprite's name.
int DigitOf(const Object& picture) {
  return picture.Get<engine::SpriteRenderer>().sprite.Name().back() - '0';
}

/// Keeps a button of a close-up pressed, a little at a time, until the condition holds.
void HoldUntil(Player& player, const std::string& button, const std::function<bool()>& until) {
  for (int hold = 0; hold < 400 && !until(); ++hold) player.hands().Hold(player.Thing(button), 0.05f);
  if (!until()) player.Lost("holding " + button + " never got there");
}

void PlayTheWheel(Player& player) {
  player.Snap("wheel");
  player.Use("prizes");
  player.WaitFor("Lou's board", [&] { return player.Sees("scene/prizeBoard"); });
  player.Close("scene/prizeBoard");
  player.WaitUntilFree();
  const std::vector<std::vector<int>> prizes{{50}, {51}, {54}, {55}, {56, 26}};
  for (size_t spin = 0; spin < prizes.size(); ++spin) {
    player.Use("pull");
    player.WaitUntilFree();
    for (const int item : prizes[spin]) EXPECT_EQ(Item(item), state::kInBag) << "spin " << spin;
  }
  EXPECT_EQ(Cell(65), 3) << "three VIP stars";
  EXPECT_TRUE(player.Sees("scene/wheel/stars/2"));
  player.Snap("wheel won");
  player.Use("pull");
  player.WaitUntilFree();
  player.Give("feed", 54);
  player.WaitUntilFree();
  EXPECT_EQ(Item(54), state::kUsed) << "the biscuit went to the dog";
}

void PlayTheTrunk(Player& player) {
  player.Snap("left luggage");
  player.Use("trunk");
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/trunkLock")) << "no label, no luggage";

  player.Fetch("fetch", 52);

  player.Give("giveLabel", 52);
  player.WaitUntilFree();
  player.Use("lock");
  player.WaitFor("the trunk's lock", [&] { return player.Sees("scene/trunkLock"); });
  player.Snap("trunk lock");

  // A strip's digit, once it sits squarely in its window.
  const auto reading = [&](int strip) {
    const Object& moving = player.Thing(fmt::format("scene/trunkLock/strips/w{}/strip", strip));
    for (const Object& digit : moving.Children()) {
      if (std::abs(moving.LocalPosition().y + digit.LocalPosition().y) < 0.15f) return DigitOf(digit);
    }
    return -1;
  };
  const std::array label{4, 7, 2, 9};
  for (int strip = 0; strip < 4; ++strip) {
    const auto there = [&] { return reading(strip) == label[strip] || Cell(71) == 1; };
    HoldUntil(player, fmt::format("scene/trunkLock/strips/w{}/arrows/up", strip), there);
    EXPECT_EQ(Cell(71), strip == 3 ? 1 : 0) << "after strip " << strip;
  }
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/trunkLock"));
  EXPECT_EQ(Item(27), state::kInBag);
  EXPECT_EQ(Item(46), state::kInBag);
  player.Snap("trunk open");
}

/// Moves the gallery's cross-hair until it is over a point, along one way at a time.
void Aim(Player& player, Vec2 at) {
  const Object& aim = player.Thing("scene/gallery/game/aim");
  const auto left_of = [&] { return aim.Position().x <= at.x; };
  const auto above = [&] { return aim.Position().y >= at.y; };
  HoldUntil(player, "scene/gallery/game/left", left_of);
  HoldUntil(player, "scene/gallery/game/up", above);
}

void Fire(Player& player) {
  player.Press("scene/gallery/game/shot");
  player.Wait(1.2f);
}

void PlayTheGallery(Player& player) {
  const int cash_box = Cell(11);
  player.Snap("gallery");
  player.Use("caseShut");
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/caseLock")) << "the case waits for a round";
  player.Give("load", 51);
  player.WaitUntilFree();

  // One shot that misses, and away while the cork still falls.
  player.Use("gun");
  const std::string game = "scene/gallery/game/";
  HoldUntil(player, game + "down", [&] { return player.Thing(game + "aim").Position().y < -1.1f; });
  player.Press(game + "shot");
  player.Wait(0.3f);
  player.Close("scene/gallery");
  player.WaitUntilFree();

  player.Use("gun");
  player.WaitFor("the gallery", [&] { return player.Sees(game + "aim"); });
  EXPECT_TRUE(player.Sees(game + "icons/4")) << "five corks again";
  for (const Object& cork : player.Thing(game + "corks").Children()) EXPECT_FALSE(cork.IsShown());
  std::map<std::string, int> code;
  for (Object& balloon : player.Thing(game + "balloons").Children()) {
    Object& body = balloon.Child(0);
    if (body.Child(1).IsShown())
      code[body.Get<engine::SpriteRenderer>().sprite.Name()] = DigitOf(body.Child(1));
  }
  ASSERT_EQ(code.size(), 4u) << "four balloons carry a digit, each of its own colour";
  player.Snap("balloons");

  // All five corks at a cream balloon that carries nothing.
  Aim(player, player.Thing(game + "balloons/7").Position());
  for (int shot = 0; shot < 5; ++shot) Fire(player);
  EXPECT_FLOAT_EQ(player.Thing(game + "balloons/7/body").LocalScale().x, 0) << "it burst";
  EXPECT_FALSE(player.Sees(game + "icons/0"));
  player.Close("scene/gallery", "game/done");
  player.WaitUntilFree();

  player.Use("case");
  player.WaitFor("the prize case", [&] { return player.Sees("scene/caseLock"); });
  std::string digits;
  for (const char* colour : {"red", "amber", "teal", "violet"})
    digits += static_cast<char>('0' + code.at(fmt::format("28_gallery#b_{}", colour)));
  player.Dial("scene/caseLock/lock", digits);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(96), 1);
  EXPECT_EQ(Item(28), state::kInBag);
  EXPECT_EQ(Cell(11), cash_box) << "the ticket office keeps its own number";
  player.Snap("case open");
}

}  // namespace

void SpinTheWheel(Player& player) {
  EnterFromTheHall(player, "26");
  PlayTheWheel(player);
  BackToTheHall(player);
}

void OpenTheTrunk(Player& player) {
  EnterFromTheHall(player, "27");
  PlayTheTrunk(player);
  BackToTheHall(player);
}

void ShootTheBalloons(Player& player) {
  EnterFromTheHall(player, "28");
  PlayTheGallery(player);
  BackToTheHall(player);
}

}  // namespace walkthrough
