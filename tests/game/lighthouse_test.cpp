// The Lighthouse, played with the mouse and the keyboard: the keeper's maze game, the watch room's computer,
// the lamp room's remote and the dawn.

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/ui/picking.h"
#include "game/arcade/maze_zombie.h"
#include "played_scene.h"
#include "support/player/board_keys.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::BoardKey;
using testing_support::BoardKeyTime;

struct Lighthouse : testing_support::PlayedScene {
  using PlayedScene::PlayedScene;

  /// Starts a new game in the scene, holding what the scenes before it gave.
  void Arrive(const std::string& scene, std::initializer_list<std::pair<int, int>> items = {}) {
    ArriveWithTheDog(scene, [&] {
      for (const auto& [item, value] : items) Game()._save_items[item] = value;
    });
  }

  void Key(int code, bool down) {
    Shared<Input>().Inject(event::Key{code, down});
    stage.Frames(2);
  }

  void TapKey(int code, float wait = 0.1f) {
    Key(code, true);
    Key(code, false);
    stage.Run(wait);
  }

  /// Holds a key until the condition holds, or for at most so long.
  bool HoldKeyUntil(int code, const std::function<bool()>& condition, float seconds = 8) {
    Key(code, true);
    const bool met = stage.RunUntil(condition, seconds);
    Key(code, false);
    return met;
  }

  /// Keeps a picture of the screen, in the folder that PIER_WALKTHROUGH_PICTURES names, if any.
  void Snap(std::string_view name) {
    const char* folder = std::getenv("PIER_WALKTHROUGH_PICTURES");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    WritePng(Snapshot(), fmt::format("{}/lighthouse-{}.png", folder, name));
  }
};

// --- the keeper's den --------------------------------------------------------------------------------

struct Maze : Lighthouse {
  using Lighthouse::Lighthouse;

  void Open() {
    Arrive("88");
    Use("television");
    ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
    stage.Run(1.2f);
    TapKey(key::kSpace, 2.3f);
    ASSERT_FALSE(stage["scene/game/camera/start"].IsActive()) << "Space starts the game";
  }

  Object& Diver() { return stage["scene/game/world/diver"]; }
  Vec2 At() { return Vec2(Diver().LocalPosition()); }
  arcade::s88_zombie& Boot(const std::string& name) {
    return stage["scene/game/world/boots/" + name + "/boot"].Get<arcade::s88_zombie>();
  }
  int PearlsShown() { return testing_support::ShownChildren(stage["scene/game/camera/pearls"]); }
  void Shoot() { TapKey(key::kSpace, 0.75f); }
};

TEST_F(Maze, IsWonPastABootAndTheRockAndPrintsTheScoreCard) {
  Open();
  Snap("maze");
  EXPECT_EQ(PearlsShown(), 9);
  // Up out of the entrance, then right to the long corridor, where the first boot comes down to meet him.
  ASSERT_TRUE(HoldKeyUntil('w', [&] { return At().y > -0.3f; }));
  ASSERT_TRUE(HoldKeyUntil('d', [&] { return At().x > 4.4f; }));
  stage.Run(0.5f);
  TapKey('w');
  while (Boot("column").IsAlive() && PearlsShown() > 3) Shoot();
  ASSERT_FALSE(Boot("column").IsAlive()) << "three pearls stop a boot";
  EXPECT_EQ(PearlsShown(), 6);

  ASSERT_TRUE(HoldKeyUntil('w', [&] { return At().y > 7; }));
  HoldKeyUntil(
      'a', [&] { return At().x < -0.35f; }, 3);
  HoldKeyUntil(
      's', [&] { return At().y < 4.3f; }, 3);
  HoldKeyUntil(
      'a', [&] { return At().x < -0.35f; }, 1);
  ASSERT_GT(At().x, -0.6f) << "the rock is in the way";
  Snap("maze rock");
  for (int shot = 0; shot < 4; ++shot) Shoot();
  EXPECT_EQ(stage["scene/game/world/s88_rock"].Get<Animator>().State(), "4");
  EXPECT_EQ(PearlsShown(), 2);

  // Past the rock while the guard is at the far end of his beat, and on to the chest.
  ASSERT_TRUE(stage.RunUntil([&] { return Boot("guard").Self().LocalPosition().y > 6.5f; }, 15));
  HoldKeyUntil(
      'a', [&] { return !stage["scene/game/world/chest"].IsActive(); }, 5);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[118] == kInBag; }, 8));
  EXPECT_EQ(Game()._save_scene[265], 1);
  EXPECT_FALSE(stage["scene/game"].IsActive());

  Use("television");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game"].IsActive(); }, 5));
  EXPECT_TRUE(stage["scene/game/world/chest"].IsActive()) << "another game can be won too";
  stage.Run(1.2f);
  TapKey(key::kEscape, 0.5f);

  Use("to89");
  EXPECT_TRUE(IsFreeIn("89"));
}

TEST_F(Maze, ABootCatchesHimAndTheGameStartsAgainWithNinePearls) {
  Open();
  Shoot();
  Shoot();
  EXPECT_EQ(PearlsShown(), 7);
  // Straight up into the hall, where a boot walks to and fro, and wait there.
  HoldKeyUntil(
      'w', [&] { return At().y > 2; }, 4);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/dead"].IsActive(); }, 20));
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
  EXPECT_NEAR(At().y, -1.45f, 0.01f) << "back at the entrance";
  EXPECT_EQ(Game()._save_scene[265], 0);
  stage.Run(1.2f);
  TapKey(key::kSpace, 2.3f);
  EXPECT_EQ(PearlsShown(), 9);

  TapKey(key::kEscape, 0.5f);
  EXPECT_FALSE(stage["scene/game"].IsActive()) << "Escape leaves the game";
  EXPECT_TRUE(IsFreeIn("88"));
  Use("to89");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "88") << "not without the password";
  Use("to79");
  EXPECT_TRUE(IsFreeIn("79")) << "the way back is always open";
}

struct MazeOnAPhone : Maze {
  MazeOnAPhone() : Maze([](Environment& environment) { environment.platform = Platform::kAndroid; }) {}
};

TEST_F(MazeOnAPhone, IsPlayedWithTheKeysOnTheScreen) {
  Arrive("88");
  Use("television");
  Object& keys = stage["scene/game/camera/touchKeys/keys"];
  ASSERT_TRUE(stage.RunUntil([&] { return keys.IsActive(); }, 5)) << "a phone shows its keys";
  EXPECT_TRUE(stage["scene/game/camera/start/words/help/touch"].IsActive());
  EXPECT_FALSE(stage["scene/game/camera/start/words/help/keys"].IsActive());
  stage.Run(1.2f);
  Click("scene/game/camera/touchKeys/keys/ok", 2.3f);
  ASSERT_FALSE(stage["scene/game/camera/start"].IsActive());

  // The figure walks while the key is held, and stops when it is let go.
  Input& input = Shared<Input>();
  input.Inject(event::Touch{0, PressPointOf(keys.Child("up")).value(), true});
  stage.Run(0.4f);
  input.Inject(event::Touch{0, PressPointOf(keys.Child("up")).value(), false});
  stage.Run(0.1f);
  const float reached = At().y;
  EXPECT_GT(reached, -1.2f);
  stage.Run(0.5f);
  EXPECT_NEAR(At().y, reached, 0.05f);

  Click("scene/game/camera/close");
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("88"));
}

TEST_F(Maze, IsPlayedWithThePadToo) {
  Arrive("88");
  Use("television");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
  stage.Run(1.2f);
  const auto pad = [&](int button) {
    Shared<Input>().Inject(event::PadButton{button, true});
    stage.Frames(2);
    Shared<Input>().Inject(event::PadButton{button, false});
    stage.Run(0.2f);
  };
  testing_support::Perform(stage, {event::PadAdded{}});
  pad(0);
  stage.Run(2.3f);
  ASSERT_EQ(Game()._controlType, kPad);
  ASSERT_FALSE(stage["scene/game/camera/start"].IsActive()) << "A starts the game";
  EXPECT_FALSE(stage["scene/game/camera/touchKeys/keys"].IsActive());

  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 1});
  stage.Run(0.4f);
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 0});
  stage.Run(0.1f);
  EXPECT_GT(At().y, -1.2f) << "the stick walks him";
  pad(0);
  EXPECT_EQ(PearlsShown(), 8) << "A shoots";
  pad(1);
  stage.Run(0.3f);
  EXPECT_FALSE(stage["scene/game"].IsActive()) << "B leaves";
}

// --- the watch room ----------------------------------------------------------------------------------

struct Computer : Lighthouse {
  void TypeIn(std::string_view digits) {
    for (const char digit : digits) Click(fmt::format("scene/computer/login/{}", digit), 0.35f);
  }
  std::string Shown(const std::string& parent) {
    const Object& pictures = stage[parent];
    for (int k = 0; k < pictures.ChildCount(); ++k) {
      if (pictures.Child(k).IsShown()) return std::string(pictures.Child(k).Name());
    }
    return "";
  }
};

TEST_F(Computer, TakesTheScoreAsThePasswordAndShowsTheTilePattern) {
  Arrive("89", {{118, kInBag}});
  Use("to90");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "89") << "the hatch is bolted";

  Use("desk");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/computer"].IsActive(); }, 3));
  Click("scene/computer/desktop/myFile");
  EXPECT_FALSE(stage["scene/computer/filesWindow"].IsActive()) << "nothing opens before the login";

  TypeIn("12345");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/computer/wrong"].IsActive(); }, 2));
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
  Click("scene/computer/viewer/left");
  Click("scene/computer/viewer/left");
  EXPECT_EQ(Shown("scene/computer/viewer/pictures"), "picRobot");
  Click("scene/computer/close");
  EXPECT_FALSE(stage["scene/computer"].IsActive());

  Use("to90");
  EXPECT_TRUE(IsFreeIn("90"));
}

// --- the lamp room -----------------------------------------------------------------------------------

struct LampRoom : Lighthouse {
  /// Presses the remote's keys.
  void Press(std::string_view keys) {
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

  UseItem("cradle", 1);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[123] == kUsed; }, 5));

  // Two shots down one column stack up from the far edge; leaving the remote clears the board.
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/tiles"].IsActive(); }, 3));
  Press("URROO");
  EXPECT_TRUE(stage["scene/tiles/tiles/32"].IsShown());
  EXPECT_TRUE(stage["scene/tiles/tiles/26"].IsShown());
  EXPECT_EQ(Tiles(), 2);
  Click("scene/tiles/keys/cancel");
  EXPECT_FALSE(stage["scene/tiles"].IsActive());
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/tiles"].IsActive(); }, 3));
  EXPECT_EQ(Tiles(), 0);
  EXPECT_EQ(Game()._save_scene[271], 0);
}

// --- the dawn ----------------------------------------------------------------------------------------

TEST_F(Lighthouse, TheDogFetchesMumsLineAndAPressAfterTheEndGoesBackToTheTitle) {
  Arrive("95", {{90, kInBag}});
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[58] == 1; }, 10)) << "Mum throws her line";
  Use("bollard");
  stage.Run(2);
  EXPECT_EQ(Game()._save_scene[300], 0) << "the line is in the water";

  Fetch("line", 22);
  UseItem("bollard", 1);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[300] == 1; }, 5));
  EXPECT_EQ(Game()._save_scene[312], 1);
  EXPECT_EQ(std::ranges::count(Game()._save_items, int{kInBag}), 0) << "the bag is emptied";
  Snap("homecoming");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/ending"].IsActive(); }, 15));
  stage.Run(0.5f);
  ClickAt(CurrentView().ToScreen(Vec2(-3, 2)));
  EXPECT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }, 5));
}

}  // namespace
