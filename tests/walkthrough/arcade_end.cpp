// The key cutter and the dodgems: Milo shoots the dodgem key into Mr Ward's grid by the picture on the
// gate's card, opens the padlock with it, and takes on Bill in the dodgems until he wins or Bill lets him
// through.

#include "engine/audio/audio_source.h"
#include "game/state/game_manager.h"
#include "support/player/board_keys.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

using state::Game;

/// Presses the machine's keys: U, D, L and R move the arrow, and O shoots.
void Cut(Player& player, std::string_view keys) {
  for (const char key : keys) {
    player.Press("scene/grid/button/" + testing_support::BoardKey(key));
    player.Wait(testing_support::BoardKeyTime(key));
  }
}

int Tiles(Player& player) { return testing_support::ShownChildren(player.Thing("scene/grid/tiles")); }

void CutTheKey(Player& player) {
  player.ArriveIn("33");
  player.Snap("key cutter");
  player.Use("to34_2");
  player.Wait(2);
  EXPECT_EQ(state::SceneName(), "33") << "the gate is padlocked";
  player.Use("card");
  player.WaitFor("the card on the gate", [&] { return player.Sees("scene/cardLook"); });
  player.Snap("the gate's card");
  player.Close("scene/cardLook");
  player.WaitUntilFree();

  // A shot that makes no picture gives nothing; the grid is empty again the next time.
  player.Use("machine");
  player.WaitFor("the grid", [&] { return player.Sees("scene/grid/button"); });
  Cut(player, "O");
  EXPECT_EQ(Tiles(player), 1);
  player.Close("scene/grid");
  player.WaitUntilFree();
  EXPECT_EQ(Game()._save_items[31], state::kNotFound);

  player.Use("machine");
  player.WaitFor("the grid", [&] { return player.Sees("scene/grid/button"); });
  EXPECT_EQ(Tiles(player), 0);
  // The stem first, from below, then the bow, as the card on the gate draws the key.
  Cut(player, "UDROOOROROROOURRDDOUUUDLLLOOOLLLROOUOUOUO");
  EXPECT_EQ(Tiles(player), 16);
  player.Snap("the key in the grid");
  Cut(player, "O");
  EXPECT_FALSE(player.Sees("scene/grid/close")) << "the finished key cannot be walked away from";
  player.WaitFor(
      "the key", [] { return Game()._save_items[31] == state::kInBag; }, 5);
  EXPECT_EQ(Game()._save_items[32], state::kNotFound) << "the key is not a charm";
  player.WaitUntilFree();
  player.Give("lock", 31);
  player.WaitFor(
      "the padlock to open", [] { return Game()._save_items[31] == state::kUsed; }, 5);
  player.WaitUntilFree();
  player.Use("to34_2");
}

/// Keeps clear of Bill's charge and comes at his tail from behind, until he is beaten or offers to let the
/// boy through; the offer, once made, is taken.
void DuelWithBill(Player& player) {
  player.ArriveIn("34_2");
  player.Snap("dodgems");
  player.StartUsing("challenge");
  const std::string wheel = "scene/duel/s34_2_gameManager/rocker";
  const Object& car = player.Thing("scene/car");
  const Object& boss = player.Thing("scene/bossCar");
  player.WaitFor(
      "the bout to begin", [&] { return player.Sees("scene/duel/s34_2_gameManager/lights"); }, 20);
  player.Wait(7);
  player.Snap("the duel");
  const auto over = [&] { return Cell(120) == 1 || player.Sees("scene/offer/skip"); };
  player.WaitFor(
      "the duel to end",
      [&] {
        const Vec2 boss_at = boss.Position(), car_at = car.Position();
        const float behind = boss.LocalScale().x < 0 ? -1 : 1;  // he faces away from his tail
        const Vec2 tail = boss_at + Vec2(behind * 2.4f, 0);
        const bool in_his_way = std::abs(car_at.y - boss_at.y) < 1.2f && (car_at.x - boss_at.x) * -behind > 0;
        const Vec2 to = in_his_way ? Vec2(car_at.x, boss_at.y > -2 ? -3.8f : -0.4f) : tail;
        const Vec2 way = to - car_at;
        player.Steer(wheel, glm::length(way) > 0.2f ? way : Vec2(0));
        return over();
      },
      240);
  player.Steer(wheel, Vec2(0));
  if (player.hands().Name() == "pad") {
    EXPECT_EQ(Cell(306), 1) << "the pad wins by steering alone";
  }
  if (Cell(120) != 1) {
    EXPECT_GE(Cell(307), 9) << "the offer comes after the third defeat";
    player.Snap("Bill's offer");
    player.Press("scene/offer/skip/through");
  }
  player.WaitFor(
      "the way on", [] { return Cell(120) == 1; }, 10);
  player.WaitUntilFree();
  EXPECT_FALSE(player.Sees("scene/duel"));
  player.Wait(1.5f);
  EXPECT_TRUE(player.Thing("GameManager/arcade").Get<engine::AudioSource>().IsPlaying())
      << "the arcade's tune comes back";
  player.Snap("through the dodgems");
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(33, arcadeEnd) {
  walkthrough::CutTheKey(player);
  walkthrough::DuelWithBill(player);
}
