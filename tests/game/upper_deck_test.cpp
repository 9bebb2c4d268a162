// The claw machine, the staff door and the switch room, played with the mouse as a player would.

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "played_scene.h"

namespace {

using namespace state;
using testing_support::ClickWhenPressable;

// Plays scenes 30, 31 and 32 from a new game, each test handing over the items and flags it needs
// and then working the scene by clicks alone. Progress is read from the saved cells and items,
// mostly by waiting for a value with a time limit, since walks and animations take a varying
// number of frames. A scene is entered through the start and load scenes, and a test goes on only
// once the player is free there.
struct UpperDeck : testing_support::PlayedScene {
  /// Starts a new game there, with what earlier scenes would have given.
  void ArriveIn(const std::string& scene, const std::function<void(GameManager&)>& given = {}) {
    Shared<Scenes>().Open("0");
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
    Game().StartNewGame(scene);
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "load"; }));
    // The state is filled in while the load scene is still the current one, before the wanted
    // scene is entered. Both characters are placed after `given` has run, so it cannot put them
    // elsewhere.
    if (given) given(Game());
    Game()._boyNowScene = Game()._dogNowScene = scene;
    Game()._dogFollowToNextScene = true;
    ASSERT_TRUE(IsFreeIn(scene));
  }

  void Press(Vec2 point, bool down) {
    Input& input = Shared<Input>();
    input.Inject(event::MouseMove{point});
    input.Inject(event::MouseButton{0, down});
  }

  Vec2 PointOf(const std::string& path) {
    // The condition stores the point as it tests it, so the result belongs to the frame in which
    // the object could first be pressed. After ten seconds without one the test is marked as
    // failed but runs on with the point (0, 0), because a fatal assertion cannot be used in a
    // function that returns a value.
    std::optional<Vec2> point;
    EXPECT_TRUE(stage.RunUntil([&] { return (point = PressPointOf(stage[path])).has_value(); }, 10)) << path;
    return point.value_or(Vec2(0));
  }

  // The place is in the world, and is turned into a screen point with the view as it stands at the
  // call.
  void WalkTo(Vec2 place) { ClickAt(CurrentView().ToScreen(place)); }

  void TypeIn(const std::string& keys) {
    // Each character names a key object, so "32" clicks `keys/3` and then `keys/2`.
    for (const char key : keys) ClickWhenPressable(stage, stage[std::string("scene/pad/keys/") + key], 0.1f);
  }
};

TEST_F(UpperDeck, InTheHelmetMiloRidesTheClawUpToTheGallery) {
  ArriveIn("30", [](GameManager& game) {
    game._save_items[55] = kInBag;
    game._save_game[flag::kDogInParty] = 1;
  });
  UseItem("hardHat", 0);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[78] == 1; }, 5));

  // A first go, left where it rests: the claw lifts a whale and gives it back.
  const Vec2 whale = stage["scene/whale1"].Position();
  Use("console");
  Click("scene/game/controls/shot");
  EXPECT_EQ(Game()._save_scene[76], 1);
  stage.Run(7);
  EXPECT_GT(stage["scene/whale1"].Position().y, whale.y + 1) << "lifted";
  ASSERT_TRUE(IsFreeIn("30"));
  stage.Run(4);
  // The whale must be back where it was, or the second go would start from a changed scene.
  EXPECT_LT(Distance(stage["scene/whale1"].Position(), whale), 0.01f);
  EXPECT_FALSE(stage["scene/game"].IsShown());

  // The second go, at the far right, with Milo on the cross in time.
  Use("console");
  const Vec2 right = PointOf("scene/game/controls/right");
  // The button is held down over six seconds of frames, as the claw has to travel far, and is let
  // go at the same point.
  Press(right, true);
  stage.Run(6);
  Press(right, false);
  stage.Run(0.3f);
  EXPECT_GT(stage["scene/claw"].Position().x, 6.5f);
  Click("scene/game/controls/shot", 0);
  WalkTo(stage["scene/cross"].Position());
  // Tuppence goes up in his arms, not floating beside him.
  Object& boy = *Game()._boy;
  Object& dog = *Game()._dog;
  ASSERT_TRUE(stage.RunUntil([&] { return boy.Position().y > -2.5f; }, 12)) << "lifted";
  EXPECT_EQ(dog.Get<Animator>().State(), "holdingByBoy");
  // Her place is measured against the boy's hand, not his feet, so being lifted at his side would
  // not pass.
  EXPECT_LT(Distance(Vec2(dog.Position()), Vec2(boy.Child("scale/body/hand2_1/hand2_2/hand2_3").Position())),
            0.5f);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[79] == 1; }, 12));
  stage.Run(0.2f);
  EXPECT_EQ(dog.Get<Animator>().State(), "stand") << "put down on the gallery";
  EXPECT_GT(dog.Position().y, 0.5f);
  ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "31"; }, 20));
  // The cell was 1 once the helmet was put on; 2 and a used item show that it did not go back to
  // the bag.
  EXPECT_EQ(Game()._save_scene[78], 2) << "the helmet stays in the claw";
  EXPECT_EQ(Game()._save_items[55], kUsed);
  ASSERT_TRUE(IsFreeIn("31"));
}

TEST_F(UpperDeck, TheDogsSneezeFindsThePuffWhoseFingerprintsOpenTheStaffDoor) {
  ArriveIn("31", [](GameManager& game) { game._save_game[flag::kDogInParty] = 1; });
  Use("keypad");
  EXPECT_TRUE(stage["scene/pad"].IsShown());
  EXPECT_FALSE(stage["scene/pad/prints"].IsShown()) << "no prints without powder";
  Click("scene/pad/close");
  ASSERT_TRUE(IsFreeIn("31"));

  Use("cleaner");
  stage.Run(12);
  // The sniffing is the dog's to do and the puff is taken by the boy, hence the switch before
  // each.
  Click("Canvas/headIcon/dog");
  Use("sniff");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[107] == 1; }, 10));
  Click("Canvas/headIcon/boy");
  Use("puff");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[30] == kInBag; }, 5));
  UseItem("keypad", 0);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/pad/prints"].IsShown(); }, 8));

  std::string code;
  // The keys are tried with 0 last, so prints on 0, 2, 5 and 7 would give "2570", the order that
  // is typed below to open the door.
  for (const char key : std::string("1234567890")) {
    if (stage[std::string("scene/pad/prints/") + key].IsShown()) code += key;
  }
  ASSERT_EQ(code.size(), 4u);
  std::string wrong = code;
  // The same four keys with the first two swapped, as "5270" for "2570": this shows that the order
  // counts and not just the set. The size check above keeps both indexes in range.
  std::swap(wrong[0], wrong[1]);
  TypeIn(wrong);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/pad/wrong"].IsShown(); }, 3));
  ASSERT_TRUE(IsFreeIn("31"));
  EXPECT_EQ(Game()._save_scene[81], 0);

  Use("keypad");
  EXPECT_TRUE(stage["scene/pad/prints"].IsShown()) << "the prints are still there";
  TypeIn(code);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[81] == 1; }, 3));
  Use("to32");
  EXPECT_TRUE(IsFreeIn("32"));
}

TEST_F(UpperDeck, BulbsLitOutOfOrderTripAndTheCoilsOrderPowersTheDeck) {
  ArriveIn("32");
  Use("to33");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "32") << "no power, no door";

  for (const char bulb : std::string("12345")) Use(std::string("switch") + bulb);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[82] == 0 && Game()._save_scene[86] == 0; }, 5))
      << "the wrong order clears them all";
  EXPECT_EQ(Game()._save_scene[87], 0);

  Use("wiring");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/wires"].IsShown(); }, 5));
  Click("scene/wires/close");

  // The order 3, 2, 1, 4, 5 sets cell 87, and the five cells 82 to 86 must then stay lit.
  for (const char bulb : std::string("32145")) Use(std::string("switch") + bulb);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[87] == 1; }, 5));
  for (int cell = 82; cell <= 86; ++cell) EXPECT_GT(Game()._save_scene[cell], 0) << cell;
}

TEST_F(UpperDeck, OnlyTuppenceCanFetchTheDuckFromTheDuct) {
  ArriveIn("32", [](GameManager& game) { game._save_game[flag::kDogInParty] = 1; });
  Use("duct/tooHard");
  stage.Run(2);
  Click("Canvas/headIcon/dog");
  Use("duct/take");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[95] == 14; }, 10));
  // The dog is being played here, so this brings her to the boy for the handing over.
  WalkTo(Game()._boy->Position());
  stage.Run(2);
  Click("player/other/dogGiveItem/tips", 1);
  EXPECT_TRUE(stage.RunUntil([] { return Game()._save_items[110] == kInBag; }, 5));
}

}  // namespace
