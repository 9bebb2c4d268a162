// What a newcomer is told and shown in the places where a rule or a clue was easy to miss: how the high
// wire's signs are answered with the device in hand and why a try was lost, the parlour's and the charmer's
// rules as they start and after a wrong try, Bobo's typed keys that stay lit until the pad is closed, the
// costume that comes with a line, the lids that may go straight on the carpet, the bracket that points at the
// cups, Noodle's way into his basket, the line in the water at dawn and the bowl that answers Milo, and the
// engine house's ways out, drawn from across the room.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "pavilion.h"
#include "support/player/ways.h"

namespace {

using namespace engine;
using testing_support::Pavilion;
using walkthrough::Player;

/// Waits for the scene's bubble to say something with these words in it.
bool Says(Player& player, const std::string& words, float seconds = 15) {
  try {
    player.WaitFor(
        words,
        [&] {
          return player.Sees("scene/conversation/bubble") &&
                 player.Reads("scene/conversation/bubble/chat/body/Text").find(words) != std::string::npos;
        },
        seconds);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

struct Told : Pavilion, testing::WithParamInterface<walkthrough::Way> {
  Told() : Pavilion(GetParam().make()) {}
};

TEST_P(Told, TheWireSaysHowToAnswerItsFirstSignAndWhyHeFell) {
  Arrive("75");
  // A pad is in hand once it has been touched.
  if (GetParam().name == "Pad") player.NudgeStick({0, 1});
  player.Use("ladder");
  player.WaitFor(
      "the first sign", [&] { return player.Sees("scene/rope/balance1"); }, 15);
  const std::string device = GetParam().name == "Mouse"   ? "keys"
                             : GetParam().name == "Touch" ? "touch"
                                                          : "pad";
  const std::string id = GetParam().name == "Mouse"   ? "s75_wireKeys"
                         : GetParam().name == "Touch" ? "s75_wireTouch"
                                                      : "s75_wirePad";
  const std::string help = "scene/rope/balance1/help/" + device;
  EXPECT_TRUE(player.Sees(help));
  EXPECT_EQ(player.Reads(help), Player::Text(id));
  for (const std::string other : {"keys", "touch", "pad"}) {
    if (device != other) {
      EXPECT_FALSE(player.Sees("scene/rope/balance1/help/" + other));
    }
  }
  // Left alone, the ring runs out; he falls into the net and says what the sign wanted.
  EXPECT_TRUE(Says(player, "before its ring runs out"));
}

INSTANTIATE_TEST_SUITE_P(EachWay, Told,
                         testing::Values(walkthrough::kMouseWay, walkthrough::kTouchWay,
                                         walkthrough::kPadWay),
                         walkthrough::NameOfWay);

struct ToldWithAMouse : Pavilion {};

TEST_F(ToldWithAMouse, BobosKeysStayLitUntilThePadIsClosedAndTheCostumeComesWithALine) {
  Arrive("70");
  player.Use("doorman");
  player.WaitFor(
      "Bobo's finger", [&] { return player.Sees("scene/watch"); }, 20);
  std::string code;
  player.WaitFor(
      "four keys",
      [&] {
        code.clear();
        for (char key = '1'; key <= '9'; ++key)
          if (player.Sees(std::string("scene/watch/pressed/") + key)) code += key;
        return code.size() == 4;
      },
      15);
  player.Wait(10);
  EXPECT_TRUE(player.Sees("scene/watch")) << "the clue waits for the player";
  for (const char key : code) EXPECT_TRUE(player.Sees(std::string("scene/watch/pressed/") + key));
  player.Close("scene/watch");
  EXPECT_TRUE(Says(player, "I didn't tell you a thing"));
  player.WaitUntilFree();

  // Asked again, he types it again, on a pad dark to begin with.
  player.Use("doorman");
  player.WaitFor(
      "Bobo's finger again", [&] { return player.Sees("scene/watch"); }, 20);
  EXPECT_FALSE(player.Sees(std::string("scene/watch/pressed/") + code[0]));
  player.WaitFor(
      "the keys again",
      [&] {
        return std::ranges::all_of(
            code, [&](char key) { return player.Sees(std::string("scene/watch/pressed/") + key); });
      },
      15);
  player.Wait(1.5f);
  player.Close("scene/watch");
  player.WaitUntilFree();

  // The order as he typed it: the demonstration's own, read back from the world's code.
  const std::string typed = std::to_string(Cell(224));
  player.Use("keypad");
  for (const char key : typed) player.Press(std::string("scene/pad/lock/keys/") + key);
  EXPECT_TRUE(Says(player, "Hat on, cloak on"));
  EXPECT_EQ(Cell(230), 0) << "not dressed before Bobo has said so";
  EXPECT_TRUE(Says(player, "A top hat and a cloak"));
  EXPECT_EQ(Cell(230), 1);
}

TEST_F(ToldWithAMouse, TheParlourSaysItsRuleAsItOpensAndAfterAWrongFlavour) {
  Arrive("23", [] {
    for (const int cell : {53, 54, 55}) state::Game()._save_scene[cell] = 1;
  });
  player.Use("sign");
  EXPECT_TRUE(Says(player, "the flavour of his own bow tie", 20)) << "said as the tasters sit";
  player.WaitUntilFree();
  // The first taster wants mint, and the first scoop is strawberry.
  player.Use("seating/holds/tasters/serve1");
  EXPECT_TRUE(Says(player, "No, no!"));
}

TEST_F(ToldWithAMouse, RajahsFallSaysWhatWentWrong) {
  Arrive("75", [] { state::Game()._save_scene[232] = 1; });
  player.Use("rajahSpot/mount");
  player.WaitFor(
      "the ride", [&] { return player.Sees("scene/ride/runner"); }, 10);
  // No jump: the first fire singes him, and it shows at once, at the fire under Rajah, while the ride is on.
  const std::string ouch = state::Game()._array_chat.Last("7516", "");
  ASSERT_TRUE(Says(player, ouch, 25));
  EXPECT_TRUE(player.Sees("scene/ride/jumper/tiger")) << "still riding";
  EXPECT_FALSE(player.Sees("scene/singed"));
  const float rajah = player.Thing("scene/ride/jumper").Position().x;
  int bursts = 0;
  player.Thing("scene/ride/course").Walk([&](const engine::Object& each) {
    if (each.Name() != "burst" || !each.IsActive()) return;
    ++bursts;
    const engine::Object& burst = each;
    EXPECT_LT(std::abs(burst.Position().x - rajah), 1.5f) << "where he is";
    const engine::Vec2 on_screen = engine::CurrentView().ToScreen(engine::Vec2(burst.Position()));
    EXPECT_TRUE(on_screen.x > 0 && on_screen.x < 1920 && on_screen.y > 0 && on_screen.y < 1080);
  });
  EXPECT_EQ(bursts, 1);
  player.Wait(0.5f);
  player.Snap("singed");
  EXPECT_TRUE(Says(player, "Once more, from the top", 25));
  EXPECT_TRUE(Says(player, "Rajah touched a fire"));
}

TEST_F(ToldWithAMouse, TheCharmerAsksForTheLidsOnArrivalAndSaysHisRuleAfterAnEscape) {
  Arrive("79");
  EXPECT_TRUE(Says(player, "lids are behind my pots"));
  player.WaitUntilFree();

  // Lids given, and none laid: Noodle slips away, and the Professor says what would have held him.
  state::Game()._save_scene[258] = 1;
  player.Wait(0.5f);
  player.Use("carpet");
  player.Press("scene/carpetBig/holes/pipe");
  EXPECT_TRUE(Says(player, "he slipped out of another hole"));
  EXPECT_TRUE(Says(player, "Cover the two that his hole leads to"));
}

TEST_F(ToldWithAMouse, TheLidsMayBeLaidStraightOnTheCarpetAndHeSaysHowTheyGo) {
  Arrive("79", [] { state::Game()._save_items[108] = state::kInBag; });
  player.WaitUntilFree();
  player.Give("lidsOnCarpet", 108);
  EXPECT_TRUE(Says(player, "lay them on any two holes"));
  player.WaitUntilFree();
  player.Use("carpet");
  EXPECT_TRUE(player.Sees("scene/carpetBig"));
}

TEST_F(ToldWithAMouse, TheEmptyBracketPointsAtTheCupsForItsTorch) {
  Arrive("54");
  player.WaitUntilFree();
  player.Use("bracket");
  EXPECT_TRUE(Says(player, "just the size for a torch"));
  EXPECT_TRUE(Says(player, "cup trick has prizes"));
}

TEST_F(ToldWithAMouse, AtDawnTheLineInTheWaterIsPointedAt) {
  Arrive("95");
  EXPECT_TRUE(Says(player, "It fell short", 30));
  EXPECT_TRUE(Says(player, "Tuppence could swim out"));
  player.WaitUntilFree();
}

TEST_F(ToldWithAMouse, MumPutsTheBowlDownAsSheAnswersMilosQuestion) {
  Arrive("95", [] {
    state::Game()._save_scene[58] = 1;
    state::Game()._save_items[128] = state::kInBag;
  });
  player.Give("bollard", 128);
  EXPECT_TRUE(Says(player, "can we keep him?", 20));
  EXPECT_FALSE(player.Sees("scene/bowlDown"));
  EXPECT_TRUE(Says(player, "found him a bowl"));
  EXPECT_TRUE(player.Sees("scene/bowlDown"));
}

/// How opaque a picture of the scene is drawn, 0 to 1; 0 when it is not drawn at all.
float Opacity(Player& player, const std::string& path) {
  if (!player.Sees(path)) return 0;
  return player.Thing(path).Get<SpriteRenderer>().color.a;
}

TEST_F(ToldWithAMouse, NoodleIsSeenGoingThroughThePotsIntoHisBasketAndTheKeyComesFromIt) {
  Arrive("79", [] {
    auto& cells = state::Game()._save_scene;
    cells[258] = cells[239] = 1;
    // Both ways out of the first hole are covered.
    cells[253] = cells[254] = 1;
  });
  player.Use("carpet");
  player.Press("scene/carpetBig/holes/pipe");
  std::string seen;
  float key_x = -100;
  for (int look = 0; look < 300 && state::Game()._save_scene[257] == 0; ++look) {
    for (const char* where : {"pot1", "pot2", "basket"}) {
      if (Opacity(player, std::string("scene/") + where + "/peep") > 0.6f && !seen.ends_with(where))
        seen += std::string(seen.empty() ? "" : " ") + where;
    }
    player.Wait(0.05f);
  }
  EXPECT_EQ(seen, "pot1 pot2 basket");
  player.WaitFor(
      "the key's flight", [&] { return player.Sees("flyingItem"); }, 3);
  key_x = player.Thing("flyingItem").Position().x;
  EXPECT_NEAR(key_x, player.Thing("scene/basket").Position().x, 0.5f) << "the key comes out of the basket";
}

TEST_F(ToldWithAMouse, TheEngineHouseShowsBothWaysOutFromAcrossTheRoom) {
  Arrive("14");
  for (const char* way : {"to10", "to17"}) {
    SCOPED_TRACE(way);
    const Vec2 door = player.Thing(std::string("scene/") + way).Position();
    bool drawn = false;
    player.Thing("scene").Walk([&](const Object& each) {
      const auto* picture = each.TryGet<SpriteRenderer>();
      if (!picture || !each.IsActive() || !picture->sprite.Name().starts_with("14#way")) return;
      const Box box = picture->Bounds().value();
      const Transform to_world = each.ToWorld();
      const Vec2 low = to_world.Apply(box.min), high = to_world.Apply(box.max);
      // Its arch stands over the door's spot, on the screen.
      const Vec2 head = door + Vec2(0, 1.5f);
      drawn |= low.x <= head.x && head.x <= high.x && low.y <= head.y && head.y <= high.y &&
               std::abs(head.x) < 9.6f;
    });
    EXPECT_TRUE(drawn) << "a doorway is drawn where the way out is";
  }
}

}  // namespace
