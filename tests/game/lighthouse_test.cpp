// The Lighthouse, played with the mouse and the keyboard: the watch room's computer, the lamp room's remote
// and its lamp, and the dawn.

#include "lighthouse.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "game/interface/speech_bubble.h"
#include "support/engine/gestures.h"
#include "support/player/board_keys.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::BoardKey;
using testing_support::BoardKeyTime;
using testing_support::Lighthouse;

// --- the watch room ----------------------------------------------------------------------------------

struct Computer : Lighthouse {
  // Each key of the login is an object named after its digit, so the string must hold only
  // characters that have such a key.
  void TypeIn(std::string_view digits) {
    for (const char digit : digits) Click(fmt::format("scene/computer/login/{}", digit), 0.35f);
  }
  // Names the first child, in child order, that shows. It relies on the viewer showing one picture
  // at a time.
  std::string Shown(const std::string& parent) {
    const Object& pictures = stage[parent];
    for (int k = 0; k < pictures.ChildCount(); ++k) {
      if (pictures.Child(k).IsShown()) return std::string(pictures.Child(k).Name());
    }
    return "";
  }
};

TEST_F(Lighthouse, WhenMumCallsMiloSeesHerLanternOutInTheFogAndAgainAtTheWireless) {
  Arrive("89");
  const Object& bubble = stage["scene/conversation/bubble"];
  const Object& lantern = stage["scene/seaLantern"];
  // A line counts as being said only while the bubble is up and holds that line's number. This
  // looks at the present moment; the waiting is left to RunUntil.
  const auto says = [&](const char* line) {
    return bubble.IsActive() && bubble.Get<interface::showChat>()._num == line;
  };
  ASSERT_TRUE(stage.RunUntil([&] { return says("8900"); }, 5));
  EXPECT_FALSE(lantern.IsActive()) << "nothing out there before she calls";
  ASSERT_TRUE(stage.RunUntil([&] { return says("8902"); }, 20));
  ASSERT_TRUE(lantern.IsActive()) << "Milo sees what he speaks of";
  // Out through the window, and not under the bubble that he says it in.
  const auto drawn = [](const Object& thing) {
    // Carries the sprite's own bounds through the object's transform into world space, so that
    // things under different parents can be compared. The object needs a picture for there to be
    // any bounds.
    return thing.Get<SpriteRenderer>().Bounds()->Through(thing.ToWorld());
  };
  const Box light = drawn(lantern);
  const Box words = drawn(bubble.Child(0).Child(0).Child("bg"));
  // Two boxes are clear of each other as soon as they are apart on one axis. With the light at x 1
  // to 2 and the words at x 3 to 6, 2 < 3 is enough, whatever their heights.
  EXPECT_TRUE(light.max.x < words.min.x || words.max.x < light.min.x || light.max.y < words.min.y ||
              words.max.y < light.min.y);
  EXPECT_GT(light.min.y, Game()._boy->Position().y + 2) << "up in the window, above the boy";
  Snap("mum calls");
  ASSERT_TRUE(stage.RunUntil([&] { return !bubble.IsActive(); }, 10));
  // The bubble and the lantern need not go in the same frame, so the lantern gets a moment more.
  stage.Run(0.2f);
  EXPECT_FALSE(lantern.IsActive()) << "the fog closes again once he has answered";

  ASSERT_TRUE(IsFreeIn("89"));
  Use("wireless");
  ASSERT_TRUE(stage.RunUntil([&] { return says("8902"); }, 20));
  EXPECT_TRUE(lantern.IsActive());
}

TEST_F(Computer, TakesTheScoreAsThePasswordAndShowsTheTilePattern) {
  Arrive("89", {{118, kInBag}});
  Use("to90");
  // Leaves time for a change of scene, so that the check fails if the hatch does open and does not
  // pass just by coming too early.
  stage.Run(3);
  EXPECT_EQ(SceneName(), "89") << "the hatch is bolted";

  Use("desk");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/computer"].IsActive(); }, 3));
  Click("scene/computer/desktop/myFile");
  EXPECT_FALSE(stage["scene/computer/filesWindow"].IsActive()) << "nothing opens before the login";

  TypeIn("12345");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/computer/wrong"].IsActive(); }, 2));
  // Cell 266 records the login: it stays 0 after a wrong password and turns 1 after the right one.
  EXPECT_EQ(Game()._save_scene[266], 0);
  stage.Run(1.2f);
  TypeIn("40719");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[266] == 1; }, 3));
  EXPECT_EQ(Game()._save_items[118], kUsed) << "the card has done its job";
  stage.Run(1.5f);
  EXPECT_FALSE(stage["scene/computer/login"].IsActive());

  Click("scene/computer/desktop/myFile");
  Click("scene/computer/filesWindow/file3");
  EXPECT_EQ(Shown("scene/computer/viewer/pictures"), "picTiles");
  Snap("tile pattern");
  Click("scene/computer/viewer/right");
  EXPECT_EQ(Shown("scene/computer/viewer/pictures"), "picPhoto") << "after the last file comes the first";
  // From picPhoto the first press to the left wraps round to picTiles and the second reaches
  // picRobot, so the pair checks the wrap in the other direction too.
  Click("scene/computer/viewer/left");
  Click("scene/computer/viewer/left");
  EXPECT_EQ(Shown("scene/computer/viewer/pictures"), "picRobot");
  Click("scene/computer/close");
  EXPECT_FALSE(stage["scene/computer"].IsActive());

  // The same hatch refused him at the start of this test; the login is what has changed since.
  Use("to90");
  EXPECT_TRUE(IsFreeIn("90"));
}

TEST_F(Computer, LightsTheIconUnderThePointerAndSpendsTheCardOnlyIfItIsHeld) {
  // Arrives without item 118, unlike the test above, so that the login has no card to use up.
  Arrive("89");
  Use("desk");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/computer"].IsActive(); }, 3));
  TypeIn("40719");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[266] == 1; }, 3));
  EXPECT_EQ(Game()._save_items[118], kNotFound) << "a card that was never held is not used up";
  stage.Run(1.5f);

  // Each highlight is drawn round the picture of the button under the pointer, and no other is lit.
  const auto lights = [&](const std::string& button, std::initializer_list<const char*> others) {
    SCOPED_TRACE(button);
    Object& under = stage["scene/computer/" + button];
    // Moves the pointer without pressing, so the icon lights up but does not open. An icon with no
    // press point fails the test here, because value() throws.
    testing_support::Perform(stage, {event::MouseMove{PressPointOf(under).value()}});
    stage.Run(0.1f);
    const Object& lit = under.Child(0);
    // A failed ASSERT leaves only this lambda; the calls after it still run, and the trace says
    // which button was at fault.
    ASSERT_TRUE(lit.IsActive());
    const Box ring = lit.Get<SpriteRenderer>().Bounds()->Through(lit.ToWorld());
    const Box icon = under.Get<SpriteRenderer>().Bounds()->Through(under.ToWorld());
    EXPECT_LT(glm::distance(ring.Center(), icon.Center()), 0.1f);
    EXPECT_TRUE(ring.Contains(icon.min) && ring.Contains(icon.max)) << "the ring goes round the icon";
    for (const char* other : others)
      EXPECT_FALSE(stage["scene/computer/" + std::string(other)].Child(0).IsActive());
  };
  lights("desktop/myFile", {"desktop/myComputer"});
  // Going back the other way also shows that the first icon's highlight goes out once the pointer
  // has left it.
  lights("desktop/myComputer", {"desktop/myFile"});
  Click("scene/computer/desktop/myFile");
  ASSERT_TRUE(stage["scene/computer/filesWindow"].IsActive());
  lights("filesWindow/file3", {"filesWindow/file1", "filesWindow/file2"});
  lights("filesWindow/file2", {"filesWindow/file1", "filesWindow/file3"});
}

// --- the lamp room -----------------------------------------------------------------------------------

struct LampRoom : Lighthouse {
  /// Presses the remote's keys.
  void Press(std::string_view keys) {
    // BoardKey gives the name of the key to click and BoardKeyTime the time that goes with it, so
    // both must know every character passed in.
    for (const char key : keys) Click("scene/tiles/keys/" + BoardKey(key), BoardKeyTime(key));
  }
  int Tiles() { return testing_support::ShownChildren(stage["scene/tiles/tiles"]); }
};

// The walkthrough plays the little lighthouse onto the board, Glim's walk and the lamp.
TEST_F(LampRoom, StaysShutWhileTheLampIsColdAndItsBoardStacksShotsAndStartsEmpty) {
  Arrive("90", {{0, kInBag}});
  Fetch("handset", 20);
  Use("to95");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "90") << "not while the lamp is cold";

  // The lantern given on arrival takes the bag's first cell, index 0, so the fetched handset is at
  // index 1.
  UseItem("cradle", 1);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[123] == kUsed; }, 5));

  // Two shots down one column stack up from the far edge; leaving the remote clears the board.
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/tiles"].IsActive(); }, 3));
  Press("URROO");
  EXPECT_TRUE(stage["scene/tiles/tiles/32"].IsShown());
  EXPECT_TRUE(stage["scene/tiles/tiles/26"].IsShown());
  // The shots rest on 32 and 26, six apart in one column; the count of 2 rules out a stray third
  // tile.
  EXPECT_EQ(Tiles(), 2);
  Click("scene/tiles/keys/cancel");
  EXPECT_FALSE(stage["scene/tiles"].IsActive());
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/tiles"].IsActive(); }, 3));
  EXPECT_EQ(Tiles(), 0);
  // While this cell is 0 the remote opens the tile board. The next test arrives with it at 1 and
  // gets scene/drive instead.
  EXPECT_EQ(Game()._save_scene[271], 0);
}

TEST_F(LampRoom, OnceTheLensTurnsMiloAndGlimSayThatMumsLanternGoesIn) {
  Arrive("90", {{0, kInBag}, {123, kUsed}}, {{271, 1}});
  const Object& bubble = stage["scene/conversation/bubble"];
  // Waits up to 8 seconds for the line, so each call moves the game on. Lines must be asked for in
  // the order in which they are spoken.
  const auto says = [&](const char* line) {
    return stage.RunUntil([&] { return bubble.IsActive() && bubble.Get<interface::showChat>()._num == line; },
                          8);
  };
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/drive"].IsActive(); }, 5));
  stage.Run(0.5f);
  Object& right = stage["scene/drive/right"];
  testing_support::Perform(stage,
                           {event::MouseMove{PressPointOf(right).value()}, event::MouseButton{0, true}});
  // The button stays down during this whole wait and is let go only after the cell has turned 1,
  // so the control is held and not clicked.
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[272] == 1; }, 10));
  testing_support::Perform(stage, {event::MouseButton{0, false}});
  EXPECT_TRUE(says("9005"));
  EXPECT_TRUE(says("9013")) << "the cold lens says what it wants";
  ASSERT_TRUE(IsFreeIn("90"));
  Use("glimWaiting");
  EXPECT_TRUE(says("9014")) << "and Glim says it again";
}

TEST_F(LampRoom, AWrongThingOnTheLampHasMiloSayAgainThatItWantsMumsLantern) {
  // Item 123 is already used and takes no cell in the bag, which leaves the lantern at index 0 and
  // item 90 at index 1.
  Arrive("90", {{0, kInBag}, {90, kInBag}, {123, kUsed}}, {{271, 1}, {272, 1}});
  const Object& bubble = stage["scene/conversation/bubble"];
  // The picture book lies in the bag's second cell, after the lantern.
  UseItem("lamp", 1);
  EXPECT_TRUE(stage.RunUntil(
      [&] { return bubble.IsActive() && bubble.Get<interface::showChat>()._num == "9015"; }, 5));
  // Gives the bag's own popup time to appear, so that finding it hidden means something.
  stage.Run(2);
  Snap("wrong thing on the lamp");
  EXPECT_FALSE(Game()._UI_popupMessage->IsActive()) << "the lamp's own answer, in place of the bag's";
  EXPECT_EQ(Game()._save_scene[273], 0);
  EXPECT_EQ(Game()._save_items[90], kInBag);
  ASSERT_TRUE(IsFreeIn("90"));
  // The right item still works straight after the wrong one, so the refusal has not used up or
  // locked the lamp.
  UseItem("lamp", 0);
  EXPECT_TRUE(stage.RunUntil([] { return Game()._save_scene[273] == 1; }, 5));
}

// --- the dawn ----------------------------------------------------------------------------------------

TEST_F(Lighthouse, TheDogFetchesMumsLineAndAPressAfterTheEndGoesBackToTheTitle) {
  // No lantern this time: item 90 has index 0, and the line fetched later has index 1.
  Arrive("95", {{90, kInBag}});
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[58] == 1; }, 10)) << "Mum throws her line";
  Use("bollard");
  stage.Run(2);
  EXPECT_EQ(Game()._save_scene[300], 0) << "the line is in the water";

  Fetch("line", 22);
  // A spot with no answer of its own has the bag's: one of its replies to a wrong thing.
  UseItem("bollard", 0);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._UI_popupMessage->IsActive(); }, 2));
  const std::string reply = Game()._UI_popupMessage->Child("Text").Get<Label>().text;
  // Accepts any of the four replies, wrongItems0 to wrongItems3, as iota(0, 4) stops before 4.
  // They are read from the game's own text table, so the check holds in whichever language is
  // loaded.
  EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, 4), [&](int n) {
    return reply == Game()._array_UI.First(fmt::format("wrongItems{}", n));
  })) << reply;
  EXPECT_EQ(Game()._save_scene[300], 0);
  ASSERT_TRUE(IsFreeIn("95"));
  UseItem("bollard", 1);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[300] == 1; }, 5));
  EXPECT_EQ(Game()._save_scene[312], 1);
  // Looks at the whole item array: item 90 has to leave the bag as well, although only the line
  // was used.
  EXPECT_EQ(std::ranges::count(Game()._save_items, int{kInBag}), 0) << "the bag is emptied";
  Snap("homecoming");
  // The closing words come up only once Milo has said the last line of the homecoming, in any language.
  const Object& bubble = stage["scene/conversation/bubble"];
  const auto says = [&](const char* line) {
    return bubble.IsActive() && bubble.Get<interface::showChat>()._num == line;
  };
  ASSERT_TRUE(stage.RunUntil([&] { return says("9507"); }, 20));
  // Checked while the last line is still up; the ending may appear only after this point, and the
  // bubble must be gone by then.
  EXPECT_FALSE(stage["scene/ending"].IsActive());
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/ending"].IsActive(); }, 5));
  EXPECT_FALSE(bubble.IsActive());
  stage.Run(0.5f);
  // No button is looked up for this press. The point is given in world units, and the current view
  // turns it into the screen position that a click needs.
  ClickAt(CurrentView().ToScreen(Vec2(-3, 2)));
  EXPECT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }, 5));
}

TEST_F(Lighthouse, OnceTuppenceBringsTheLineMiloSaysWhereItGoesAndTheBollardShowsFromAcrossTheQuay) {
  Arrive("95");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[58] == 1; }, 10));
  ASSERT_TRUE(IsFreeIn("95"));
  Fetch("line", 22);
  const Object& bubble = stage["scene/conversation/bubble"];
  EXPECT_TRUE(stage.RunUntil(
      [&] { return bubble.IsActive() && bubble.Get<interface::showChat>()._num == "9509"; }, 5));
  const Object& bollard = stage["scene/bollard"];
  // Establishes the distance before the hint is checked. If Milo stood beside the bollard, a
  // visible icon would say nothing about seeing it from across the quay.
  EXPECT_GT(std::abs(Game()._boy->Position().x - bollard.Position().x), 8) << "Milo is across the quay";
  Object& hint = stage["scene/bollard/hint"];
  // Being active is not enough: the hint must also have a point where it can be pressed.
  ASSERT_TRUE(stage.RunUntil([&] { return hint.IsActive() && PressPointOf(hint).has_value(); }, 3))
      << "the bollard's icon shows";
  stage.Run(1);
  Snap("line in hand");
}

}  // namespace
