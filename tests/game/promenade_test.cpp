// The rest of the Promenade, played with the mouse: the ticket office, the model shop and the engine house.

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "game/interface/speech_bubble.h"
#include "game/state/named_cells.h"
#include "played_scene.h"

namespace {

using namespace state;

// Plays the ticket office, the model shop and the engine house from arrival to solution, some
// puzzles by mouse and again by pad. Each test calls Arrive to put the save in the state that the
// earlier scenes would have left, opens a puzzle with Use or UseItem, and works it with clicks or
// injected pad events. Results are read both from the stage, through Shown and sprite names, and
// from the save arrays behind Game().
struct Promenade : testing_support::PlayedScene {
  bool Shown(const std::string& path) { return stage[path].IsActive(); }

  /// What a gull calls out, as a digit.
  int ListenTo(int gull) {
    Use(fmt::format("post{}/ask", gull));
    const auto& call = stage[fmt::format("scene/post{}/call", gull)].Get<interface::showChat>();
    EXPECT_TRUE(call.Self().IsActive());
    constexpr std::array kWords{"Nought", "One", "Two",   "Three", "Four",
                                "Five",   "Six", "Seven", "Eight", "Nine"};
    // The index of the matching word is the digit, so "Kraa! Seven!" returns 7. A call that fits
    // no word fails the test but still yields 0, and the test runs on.
    for (int digit = 0; digit < 10; ++digit) {
      if (call._text.starts_with(fmt::format("Kraa! {}!", kWords[digit]))) return digit;
    }
    ADD_FAILURE() << "the gull says " << call._text;
    return 0;
  }

  // Dial 0 holds the hundreds. A drum comes round after ten clicks, which the cash box test relies
  // on to correct one that it has overshot.
  void TurnUp(int dial, int times) {
    for (int i = 0; i < times; ++i) Click(fmt::format("scene/box/lock/{}/arrow/up", dial));
  }

  void Press(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) Click(path);
  }

  void Pad(std::initializer_list<InputEvent> events, float wait) {
    for (const InputEvent& event : events) Shared<Input>().Inject(event);
    stage.Run(wait);
  }
  /// Pushes the stick one way and lets it go.
  void Push(PadAxis axis, float value) {
    // The stick is held for 0.05 s and centred for 0.35 s, so two pushes the same way arrive as
    // two movements.
    Pad({event::PadMove{axis, value}}, 0.05f);
    Pad({event::PadMove{axis, 0}}, 0.35f);
  }
  void PadRight() { Push(PadAxis::kLeftX, 1); }
  void PadPress(int button) {
    Pad({event::PadButton{button, true}}, 0.05f);
    Pad({event::PadButton{button, false}}, 0.4f);
  }

  /// Starts a new game in a scene, with what the scenes before it have given, as a save would hold it.
  void Arrive(const std::string& scene, std::initializer_list<int> items = {}) {
    ArriveWithTheDog(scene, [&] {
      for (const int cell : {1, 5, 6, 302}) Game()._save_scene[cell] = 1;
      for (const int item : items) Game()._save_items[item] = kInBag;
    });
  }
};

TEST_F(Promenade, TheGullsTellTheCashBoxAndTheDogFindsTheBall) {
  Arrive("6");
  Use("to10");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "6") << "no penny, no way on";

  const int code = ListenTo(1) * 100 + ListenTo(2) * 10 + ListenTo(3);
  EXPECT_EQ(code, Game()._save_scene[cell::kCashBoxCode]);

  Use("cashBox");
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/box"); }, 5));
  TurnUp(0, code / 100);
  // One step too far on purpose. The remainder keeps the count below ten: a tens digit of 4 takes
  // 5 clicks, a digit of 9 takes none.
  TurnUp(1, (code / 10 % 10 + 1) % 10);
  stage.Run(1);
  EXPECT_EQ(Game()._save_scene[12], 0) << "one drum is wrong";
  Click("scene/box/close");
  ASSERT_TRUE(IsFreeIn("6")) << "leaving the box half done lets Milo go";

  Use("cashBox");
  // The drums keep their places while the box is closed, so nine more clicks put this one right: a
  // digit of 4 was left at 5, and 5 + 9 = 14 comes round to 4.
  TurnUp(1, 9);
  TurnUp(2, code % 10);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[2] == kInBag; }, 5));
  EXPECT_EQ(Game()._save_scene[12], 1);
  ASSERT_TRUE(IsFreeIn("6"));
  EXPECT_FALSE(Shown("scene/box"));
  EXPECT_TRUE(Shown("scene/ledge/fails")) << "the box stands open on the ledge";

  Fetch("ball", 13);
  EXPECT_EQ(Game()._save_items[107], kInBag);

  Use("to10");
  EXPECT_TRUE(IsFreeIn("10"));
}

TEST_F(Promenade, TheTrainBacksHomeFromAWrongPointThenBringsTheKey) {
  Arrive("10", {2});
  UseItem("slot", 0);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[33] == 1; }, 5));
  EXPECT_EQ(Game()._save_items[2], kUsed);

  // What the bubble reads, once it has been typed.
  const auto says = [&](const std::string& words) {
    // RunUntil polls this on a bubble that may be hidden or have no Text child yet, so both cases
    // answer false before the label is reached.
    const Object& text = stage["scene/conversation/bubble"];
    if (!text.IsActive() || !text.TryChild("chat/body/Text")) return false;
    return text.Child("chat/body/Text").Get<Label>().text.find(words) != std::string::npos;
  };
  Use("railway");
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/table"); }, 5));
  // Waits the full 4 s for words that must not come, so that hearing them later can be put down to
  // the failed run.
  EXPECT_FALSE(stage.RunUntil([&] { return says("Back to the station"); }, 4)) << "before any run";
  // From the new game's points to a route that is right but for junction 6.
  for (const auto& [junction, presses] :
       {std::pair{2, 3}, {3, 2}, {4, 1}, {5, 3}, {7, 1}, {8, 1}, {9, 2}, {10, 1}})
    Press(fmt::format("scene/table/junctions/{}", junction), presses);
  Click("scene/table/lever");
  ASSERT_TRUE(stage.RunUntil([&] { return !Shown("scene/table/run"); }, 40));
  EXPECT_TRUE(stage.RunUntil([&] { return says("Back to the station"); }, 3));
  EXPECT_EQ(Game()._save_scene[32], 0);
  EXPECT_EQ(Vec2(stage["scene/table/car"].Position()), Vec2(stage["scene/table/waypoints/0"].Position()));

  // The other junctions still stand as they were set for the first run, so three presses on this
  // one complete the route.
  Press("scene/table/junctions/6", 3);
  Click("scene/table/lever");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[3] == kInBag; }, 40));
  EXPECT_EQ(Game()._save_scene[32], 1);
  ASSERT_TRUE(IsFreeIn("10"));
  EXPECT_FALSE(Shown("scene/table"));

  Use("to14");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "10") << "not without the book";
  Fetch("book", 8);
  EXPECT_EQ(Game()._save_items[90], kInBag);
  Use("to14");
  EXPECT_TRUE(IsFreeIn("14"));
}

TEST_F(Promenade, ThePadSetsThePointsAndPullsTheLever) {
  Arrive("10", {2});
  UseItem("slot", 0);
  Use("railway");
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/table"); }, 5));
  Pad({event::PadAdded{}}, 0.2f);
  PadPress(1);
  ASSERT_TRUE(IsFreeIn("10")) << "B leaves the table";

  Use("railway");
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/table"); }, 5));
  // The ring is not drawn while the mouse is in hand, and the first push shows it where it starts: on
  // junction 1, which is right already.
  PadRight();
  EXPECT_TRUE(Shown("scene/table/ring"));
  // The presses for junctions 1 to 10 in turn, the same as in the mouse test, with a push right
  // after each. The tenth push takes the ring past junction 10 to the lever, which the last press
  // of button 0 pulls.
  for (const int presses : {0, 3, 2, 1, 3, 3, 1, 1, 2, 1}) {
    for (int i = 0; i < presses; ++i) PadPress(0);
    PadRight();
  }
  EXPECT_TRUE(Shown("scene/table/ring"));
  PadPress(0);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[3] == kInBag; }, 40));
}

TEST_F(Promenade, ThePadTurnsTheCashBoxDrumsTheWayTheArrowsPoint) {
  Arrive("6");
  const int code = Game()._save_scene[cell::kCashBoxCode];
  Use("cashBox");
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/box"); }, 5));
  Pad({event::PadAdded{}}, 0.2f);
  const auto face = [&](int dial) -> engine::Object& {
    return stage[fmt::format("scene/box/lock/{}/pic1", dial)];
  };
  // The sprite's name ends in its digit, so '7' - '0' gives 7.
  const auto shows = [&](int dial) { return face(dial).Get<SpriteRenderer>().sprite.Name().back() - '0'; };

  // The new digit rolls in from the side the stick leaves: down brings 9 from above, up brings 0 from below.
  Pad({event::PadMove{PadAxis::kLeftY, -1}}, 0.05f);
  // After 0.05 s the drum is caught in mid-roll, and a positive y puts the new digit above its
  // resting place. The 0.35 s that follow let it settle before its name is read.
  EXPECT_GT(face(0).LocalPosition().y, 0);
  Pad({event::PadMove{PadAxis::kLeftY, 0}}, 0.35f);
  EXPECT_EQ(shows(0), 9);
  Pad({event::PadMove{PadAxis::kLeftY, 1}}, 0.05f);
  EXPECT_LT(face(0).LocalPosition().y, 0);
  Pad({event::PadMove{PadAxis::kLeftY, 0}}, 0.35f);
  EXPECT_EQ(shows(0), 0);

  for (int dial = 0; dial < 3; ++dial) {
    // A code of 407 gives 4, 0 and 7. These can serve as push counts because the down and up above
    // have left drum 0 back at 0.
    const int digit = std::array{code / 100, code / 10 % 10, code % 10}[dial];
    for (int i = 0; i < digit; ++i) Push(PadAxis::kLeftY, 1);
    EXPECT_EQ(shows(dial), digit) << "up raises the digit, as the upper arrow does";
    PadRight();
    if (dial == 0) {
      EXPECT_FALSE(Shown("scene/box/lock/0/arrow")) << "the pad shows the chosen drum's arrows alone";
      EXPECT_TRUE(Shown("scene/box/lock/1/arrow"));
    }
  }
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[2] == kInBag; }, 5));
}

TEST_F(Promenade, ThePadTurnsTheEngineKnobs) {
  Arrive("14", {3, 90});
  UseItem("cabinet", 0);
  Pad({event::PadAdded{}}, 0.2f);
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/panel"); }, 5));
  EXPECT_TRUE(Shown("scene/panel/chooseArrow"));
  // Knob by knob, with a row down and a step back: 0, 1, 3, 2, 4, 5.
  for (int i = 0; i < 3; ++i) PadPress(0);
  PadRight();
  for (int i = 0; i < 2; ++i) PadPress(0);
  // The knobs stand two to a row: 0 1, 2 3, 4 5. Down from 1 reaches 3, which needs no press, and
  // left from there reaches 2.
  Push(PadAxis::kLeftY, -1);
  Push(PadAxis::kLeftX, -1);
  PadPress(0);
  Push(PadAxis::kLeftY, -1);
  for (int i = 0; i < 3; ++i) PadPress(0);
  EXPECT_EQ(Game()._save_scene[40], 0);
  PadRight();
  PadPress(0);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[40] == 1; }, 5));
}

TEST_F(Promenade, TheBookShowsTheKnobsThatStartTheEngine) {
  Arrive("14", {3, 90});
  Use("to17");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "14") << "the way on stays shut while the engine is cold";

  Use("book");
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/pictureBook"); }, 5));
  for (int turn = 0; turn < 2; ++turn) {
    Click("scene/pictureBook/clickR");
    stage.Run(0.6f);
  }
  EXPECT_EQ(stage["scene/pictureBook/picRight"].Get<SpriteRenderer>().sprite.Name(), "book#pic2");
  Click("scene/pictureBook/close");

  UseItem("cabinet", 0);
  ASSERT_TRUE(stage.RunUntil([&] { return Shown("scene/panel"); }, 5));
  EXPECT_EQ(Game()._save_items[3], kUsed);
  // Knob 3 is left out because it is right from the start. Knob 5 gets two presses where one is
  // right, so the engine has to stay cold.
  for (const auto& [knob, presses] : {std::pair{5, 2}, {0, 3}, {1, 2}, {2, 1}, {4, 3}})
    Press(fmt::format("scene/panel/knob/{}", knob), presses);
  stage.Run(1);
  EXPECT_EQ(Game()._save_scene[40], 0) << "the last knob has gone round too far";
  // That makes 2 + 3 = 5 presses, which count as one, since four bring a knob back to where it
  // was.
  Press("scene/panel/knob/5", 3);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[40] == 1; }, 5));
  EXPECT_EQ(Game()._save_scene[304], 1);
  ASSERT_TRUE(IsFreeIn("14"));
  EXPECT_FALSE(Shown("scene/panel"));
}

}  // namespace
