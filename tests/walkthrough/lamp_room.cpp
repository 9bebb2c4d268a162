// The watch room and the lamp room, and the dawn: the score card's number logs in to Keeper Wick's computer,
// whose file of tiles wakes Glim; Glim throws the switch, Mum's lantern lights the lamp, and the dog brings
// in Mum's line to tie the ferry up.

#include <cctype>

#include "engine/text/label.h"
#include "game/state/game_manager.h"
#include "support/player/board_keys.h"
#include "walkthrough/chapter.h"
#include "walkthrough/lighthouse.h"

namespace walkthrough {
namespace {

using state::Game;

/// The number that a shown label spells out digit by digit ("4 0 7 1 9"), if one does.
std::string SpeltNumber(Object& root) {
  std::string number;
  root.Walk([&](Object& part) {
    const auto* label = part.TryGet<engine::Label>();
    if (!label || !part.IsActive() || !number.empty()) return;
    std::string digits;
    for (const unsigned char c : label->text) {
      if (std::isdigit(c))
        digits += static_cast<char>(c);
      else if (c != ' ' || digits.empty()) {
        if (digits.size() >= 5) break;
        digits.clear();
      }
    }
    if (digits.size() >= 5) number = digits;
  });
  return number;
}

/// Has the dog fetch a thing, after which the boy goes on with it, whatever the hands.
void FetchForTheBoy(Player& player, const std::string& spot, int item) {
  player.Fetch(spot, item);
  EXPECT_TRUE(Game().IsBoyPlaying()) << "the boy takes over with what the dog brought";
}

void Remote(Player& player, std::string_view keys) {
  for (const char key : keys) {
    player.Press("scene/tiles/keys/" + testing_support::BoardKey(key));
    player.Wait(testing_support::BoardKeyTime(key));
  }
}

void LogIn(Player& player, const std::string& code) {
  player.ArriveIn("89");
  player.Snap("watch room");
  // The cap under the chart table is the last of the five treasures.
  FetchForTheBoy(player, "cap", 127);
  player.WaitFor(
      "all five treasures", [] { return Cell(308) == 1; }, 5);
  player.WaitUntilFree();
  player.Use("desk");
  player.WaitFor("the computer", [&] { return player.Sees("scene/computer"); });
  for (const char digit : code) {
    player.Press(std::string("scene/computer/login/") + digit);
    player.Wait(0.35f);
  }
  player.WaitFor(
      "the login", [] { return Cell(266) == 1; }, 3);
  player.Wait(1.5f);
  player.Press("scene/computer/desktop/myFile");
  player.Press("scene/computer/filesWindow/file3");
  player.WaitFor("the tile pattern", [&] { return player.Sees("scene/computer/viewer/pictures/picTiles"); });
  player.Snap("tile pattern");
  player.Close("scene/computer");
  player.WaitUntilFree();
  player.Use("to90");
}

void LightTheLamp(Player& player) {
  player.ArriveIn("90");
  player.Snap("lamp room");
  FetchForTheBoy(player, "handset", 123);
  player.Give("cradle", 123);
  player.WaitFor(
      "the remote in its cradle", [] { return Item(123) == state::kUsed; }, 5);
  player.WaitUntilFree();
  player.Use("remote");
  player.WaitFor("the remote's board", [&] { return player.Sees("scene/tiles"); });
  // The little lighthouse of the file: its tower from the top, then the ends of its gallery and base.
  Remote(player, "URROOOOOROOOOODLLLLOROUUUUOLO");
  player.Snap("tiles");
  player.WaitFor(
      "Glim to wake", [] { return Cell(271) == 1; }, 4);
  player.WaitFor(
      "the walking keys", [&] { return player.Sees("scene/drive/right"); }, 5);
  player.Hold("scene/drive/right", 8);
  player.WaitFor(
      "the switch", [] { return Cell(272) == 1; }, 3);
  EXPECT_NEAR(player.Thing("scene/glim").Position().x, 3.65f, 0.2f) << "Glim stands at the switch";
  player.WaitUntilFree();
  player.Give("lamp", 0);
  player.WaitFor(
      "the lamp", [] { return Cell(273) == 1; }, 5);
  EXPECT_EQ(Item(0), state::kUsed) << "the lantern stays in the lamp";
  player.WaitUntilFree();
  player.Snap("lamp lit");
}

}  // namespace

/// Read off the screen as the keeper's score card is printed, in the chapter before.
std::string& ScoreCard() {
  static std::string code;
  return code;
}

void ReadTheScoreCard(Player& player) {
  player.WaitFor(
      "the score read out",
      [&] {
        ScoreCard() = SpeltNumber(player.Thing("Canvas"));
        if (ScoreCard().empty()) ScoreCard() = SpeltNumber(player.Thing("scene"));
        return !ScoreCard().empty();
      },
      10);
}

}  // namespace walkthrough

WALKTHROUGH_CHAPTER(89, lamp_room) {
  walkthrough::LogIn(player, walkthrough::ScoreCard());
  walkthrough::LightTheLamp(player);
}

WALKTHROUGH_CHAPTER(95, dawn) {
  using walkthrough::Cell;
  player.Use("to95");
  player.ArriveIn("95");
  player.WaitFor(
      "Mum to throw her line", [] { return Cell(58) == 1; }, 15);
  // Milo says where it fell before he is free to send the dog.
  player.Wait(5);
  player.WaitUntilFree();
  walkthrough::FetchForTheBoy(player, "line", 128);
  player.Give("bollard", 128);
  player.WaitFor(
      "the ferry tied up", [] { return Cell(300) == 1; }, 5);
  EXPECT_EQ(Cell(312), 1);
  player.Snap("homecoming");
  player.WaitFor(
      "the end", [&] { return player.Sees("scene/ending"); }, 20);
  player.Snap("the end");
  player.Wait(0.5f);
  player.Press("scene/ending/anywhere");
  player.WaitFor(
      "the title again", [&] { return player.Sees("scene/title/buttons/new"); }, 30);
}
