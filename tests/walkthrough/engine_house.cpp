// The ticket office, the model shop and the engine house: the gulls tell the cash box's number, the tin
// train brings the winding key, the dog fetches a ball and a book, and the knobs that the book shows start
// the engine.

#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

namespace walkthrough {
namespace {

/// The words in a speech bubble, as they are laid out.
std::string BubbleText(Object& bubble) {
  std::string text;
  bubble.Walk([&](Object& part) {
    if (const auto* label = part.TryGet<engine::Label>(); label && part.IsActive()) text += label->text;
  });
  return text;
}

/// Asks a gull, and makes out the digit from what it calls, once the bubble has spelt it out.
int Ask(Player& player, int gull) {
  player.Use(fmt::format("post{}/ask", gull));
  Object& call = player.Thing(fmt::format("scene/post{}/call", gull));
  constexpr std::array kWords{"Nought", "One", "Two",   "Three", "Four",
                              "Five",   "Six", "Seven", "Eight", "Nine"};
  const auto digit = [&] {
    const std::string heard = BubbleText(call);
    for (int d = 0; d < 10; ++d) {
      if (heard.find(fmt::format("! {}!", kWords[d])) != std::string::npos) return d;
    }
    return -1;
  };
  player.WaitFor(
      "the gull to call a number", [&] { return digit() >= 0; }, 8);
  return digit();
}

void OpenTheCashBox(Player& player) {
  player.ArriveIn("6");
  player.Snap("ticket office");
  player.Use("to10");
  player.Wait(3);
  EXPECT_EQ(state::SceneName(), "6") << "nothing works without a penny";

  const int code = Ask(player, 1) * 100 + Ask(player, 2) * 10 + Ask(player, 3);
  player.WaitUntilFree();
  player.Use("cashBox");
  player.WaitFor("the cash box", [&] { return player.Sees("scene/box"); });
  player.Snap("cash box");
  player.Dial("scene/box/lock", fmt::format("{:03}", code));
  player.WaitFor(
      "the penny", [] { return Item(2) == state::kInBag; }, 5);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(12), 1);

  player.Fetch("ball", 107);
  player.Snap("cash box open");
  player.Use("to10");
}

/// Turns the railway's points, by the pictures of the track that they show, to a route, and pulls the lever.
void RunTheTrain(Player& player, const std::array<int, 10>& route) {
  const auto setting = [&](int junction) {
    const Object& points = player.Thing(fmt::format("scene/table/junctions/{}", junction));
    for (int shown = 0; shown < 4; ++shown) {
      if (points.Child(shown).IsActive()) return shown;
    }
    return -1;
  };
  for (int junction = 1; junction <= 10; ++junction) {
    while (setting(junction) != route[junction - 1]) {
      player.Press(fmt::format("scene/table/junctions/{}", junction));
      player.Wait(0.2f);
    }
  }
  player.Press("scene/table/lever");
  player.WaitFor(
      "the train to set off", [&] { return player.Sees("scene/table/run"); }, 5);
  player.WaitFor(
      "the train's run to end", [&] { return !player.Sees("scene/table/run"); }, 40);
}

void FetchTheKeyAndTheBook(Player& player) {
  player.ArriveIn("10");
  player.Snap("model shop");
  player.Give("slot", 2);
  player.WaitUntilFree();
  player.Use("railway");
  player.WaitFor("the railway", [&] { return player.Sees("scene/table"); });
  player.Snap("railway");
  // Junction 6 is left curving the wrong way: the train stops short of it and backs home.
  RunTheTrain(player, {0, 0, 0, 1, 3, 1, 0, 1, 3, 1});
  EXPECT_EQ(Cell(32), 0);
  player.Snap("train back home");
  RunTheTrain(player, {0, 0, 0, 1, 3, 2, 0, 1, 3, 1});
  player.WaitFor(
      "the winding key", [] { return Item(3) == state::kInBag; }, 5);
  player.WaitUntilFree();

  player.Use("to14");
  player.Wait(3);
  EXPECT_EQ(state::SceneName(), "10") << "not without Miss Pinion's book";
  player.Fetch("book", 90);
  player.Use("to14");
}

void StartTheEngine(Player& player) {
  player.ArriveIn("14");
  player.Snap("engine house");
  player.Use("book");
  player.WaitFor("the book", [&] { return player.Sees("scene/pictureBook"); });
  for (int sheet = 0; sheet < 2; ++sheet) {
    player.TurnPage("scene/pictureBook/clickR", 1);
    player.Wait(1.2f);
  }
  player.Snap("the book's knobs");
  EXPECT_EQ(player.Thing("scene/pictureBook/picRight").Get<engine::SpriteRenderer>().sprite.Name(),
            "book#pic2");
  player.Close("scene/pictureBook");
  player.WaitUntilFree();

  player.Give("cabinet", 3);
  player.WaitFor("the engine's knobs", [&] { return player.Sees("scene/panel"); });
  // As the book shows them: left, down / right, up / left, right.
  const std::array quarters{3, 2, 1, 0, 3, 1};
  for (int knob = 0; knob < 6; ++knob) {
    for (int turn = 0; turn < quarters[knob]; ++turn) {
      player.Press(fmt::format("scene/panel/knob/{}", knob));
      player.Wait(0.4f);
    }
  }
  player.WaitFor(
      "the engine to run", [] { return Cell(40) == 1; }, 5);
  player.WaitUntilFree();
  EXPECT_EQ(Cell(304), 1) << "the pier is lit";
  player.Snap("engine running");
}

}  // namespace
}  // namespace walkthrough

WALKTHROUGH_CHAPTER(6, engineHouse) {
  player.Use("to6");
  walkthrough::OpenTheCashBox(player);
  walkthrough::FetchTheKeyAndTheBook(player);
  walkthrough::StartTheEngine(player);
}
