// The Lighthouse, played with the mouse and the keyboard: the keeper's maze game, the watch room's computer,
// the lamp room's remote and the dawn.

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/arcade/maze_zombie.h"
#include "game/interface/speech_bubble.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::ClickWhenPressable;

struct Lighthouse : testing::Test {
  Lighthouse() = default;
  explicit Lighthouse(const std::function<void(Environment&)>& adjust) : stage(adjust) {}

  void ClickAt(Vec2 point, float wait = 0.5f) { testing_support::ClickAt(stage, point, wait); }
  void Click(Object& object, float wait = 0.5f) { ClickWhenPressable(stage, object, hint_delay_, wait); }
  void Click(const std::string& path, float wait = 0.5f) { Click(stage[path], wait); }

  bool IsFreeIn(const std::string& scene) {
    return stage.RunUntil([&] { return SceneName() == scene && Game()._playerCanMove(); }, 15);
  }

  void Use(const std::string& spot) {
    ASSERT_TRUE(IsFreeIn(SceneName()));
    const Vec2 at = stage["scene/" + spot].Position();
    ClickAt(CurrentView().ToScreen(Vec2(at.x * 0.85f, at.y - 0.3f)));
    hint_delay_ = 0.4f;
    Click("scene/" + spot + "/hint");
    hint_delay_ = 0.05f;
  }

  void UseItem(const std::string& spot, int cell) {
    Use(spot);
    Click(fmt::format("Canvas/bag/cells/{}", cell));
    Click("Canvas/bag/confirm");
  }

  /// Starts a new game in the scene, holding what the scenes before it gave.
  void Arrive(const std::string& scene, std::initializer_list<std::pair<int, int>> items = {},
              std::initializer_list<std::pair<int, int>> cells = {}) {
    Shared<Scenes>().Open("0");
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
    Game().StartNewGame(scene);
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "load"; }));
    Game()._save_game[flag::kDogInParty] = 1;
    for (const auto& [item, value] : items) Game()._save_items[item] = value;
    for (const auto& [cell, value] : cells) Game()._save_scene[cell] = value;
    Game()._boyNowScene = Game()._dogNowScene = scene;
    Game()._dogFollowToNextScene = true;
    ASSERT_TRUE(IsFreeIn(scene));
  }

  /// Sends the dog for something, and has him bring it to the boy.
  void Fetch(const std::string& spot, int carried) {
    Click("Canvas/headIcon/dog");
    Use(spot + "/take");
    ASSERT_TRUE(stage.RunUntil([&] { return Game()._save_scene[95] == carried; }, 10));
    ASSERT_TRUE(IsFreeIn(SceneName()));
    ClickAt(CurrentView().ToScreen(Vec2(Game()._boy->Position())));
    hint_delay_ = 0.4f;
    Click(Game()._boy->Child("other/dogGiveItem/tips"));
    hint_delay_ = 0.05f;
    ASSERT_TRUE(stage.RunUntil([&] { return Game().IsBoyPlaying() && Game()._playerCanMove(); }, 10));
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

  testing_support::Stage stage;
  float hint_delay_ = 0.05f;
};

// --- lines said while a close-up stays open -------------------------------------------------------------

TEST_F(Lighthouse, WhatIsSaidWhileACloseUpStaysOpenReadsOverIt) {
  struct Case {
    const char* scene;
    std::initializer_list<std::pair<int, int>> items, cells;
    const char *close_up, *outcome, *line;
  };
  const Case cases[] = {
      {"74", {}, {{220, 1}}, "knives", "ouch", "7407"},
      {"77", {}, {{238, 1}}, "wallBig", "popOut", "7704"},
      {"89", {{118, kInBag}}, {}, "computer", "loggedIn", "8906"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.scene);
    Arrive(each.scene, each.items, each.cells);
    stage[fmt::format("scene/{}", each.close_up)].Show();
    stage.Run(0.3f);
    stage[fmt::format("scene/{}", each.outcome)].Show();
    const Object& bubble = stage["scene/conversation/bubble"];
    const auto& chat = bubble.Get<interface::showChat>();
    ASSERT_TRUE(stage.RunUntil([&] { return bubble.IsActive() && chat._num == each.line; }, 3));
    EXPECT_TRUE(stage[fmt::format("scene/{}", each.close_up)].IsActive());
    EXPECT_TRUE(chat.from_close_up) << "the line is drawn over the close-up, not under it";
  }
}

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
  int PearlsShown() {
    int shown = 0;
    const Object& pearls = stage["scene/game/camera/pearls"];
    for (int k = 0; k < pearls.ChildCount(); ++k) shown += pearls.Child(k).IsShown();
    return shown;
  }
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

TEST_F(Computer, TheCapUnderTheChartTableIsTheFifthTreasure) {
  Arrive("89", {{107, kInBag}, {110, kInBag}, {117, kInBag}, {121, kInBag}, {118, kInBag}});
  EXPECT_EQ(Game()._save_scene[308], 0);
  Fetch("cap", 21);
  EXPECT_EQ(Game()._save_items[127], kInBag);
  EXPECT_TRUE(stage.RunUntil([] { return Game()._save_scene[308] == 1; }, 3)) << "all five treasures";
}

// --- the lamp room -----------------------------------------------------------------------------------

struct LampRoom : Lighthouse {
  /// Presses the remote's keys: U, D, L and R move the arrow round the board, and O shoots.
  void Press(std::string_view keys) {
    for (const char key : keys) {
      const char* name = key == 'U'   ? "up"
                         : key == 'D' ? "down"
                         : key == 'L' ? "left"
                         : key == 'R' ? "right"
                                      : "ok";
      Click(std::string("scene/tiles/keys/") + name, key == 'O' ? 1.1f : 0.3f);
    }
  }
  int Tiles() {
    int placed = 0;
    for (int tile = 0; tile < 36; ++tile) placed += stage["scene/tiles/tiles"].Child(tile).IsShown();
    return placed;
  }
};

TEST_F(LampRoom, TheTilesWakeGlimWhoWalksToTheSwitchAndTheLanternLightsTheLamp) {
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
  Click("scene/tiles/keys/cancel");
  EXPECT_FALSE(stage["scene/tiles"].IsActive());
  Use("remote");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/tiles"].IsActive(); }, 3));
  EXPECT_EQ(Tiles(), 0);

  // The little lighthouse from the computer: its tower from the top, then the ends of its gallery and base.
  Press("URROOOOOROOOOODLLLLOROUUUUO");
  Snap("tiles");
  Press("LO");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[271] == 1; }, 4));
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/drive"].IsActive(); }, 5));

  Input& input = Shared<Input>();
  input.Inject(event::MouseMove{PressPointOf(stage["scene/drive/right"]).value()});
  input.Inject(event::MouseButton{0, true});
  const bool thrown = stage.RunUntil([] { return Game()._save_scene[272] == 1; }, 10);
  input.Inject(event::MouseButton{0, false});
  ASSERT_TRUE(thrown) << "Glim walks as long as the key is held";
  stage.Run(0.5f);
  Snap("switch");
  EXPECT_NEAR(stage["scene/glim"].Position().x, 3.65f, 0.2f);

  UseItem("lamp", 0);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[273] == 1; }, 5));
  EXPECT_EQ(Game()._save_items[0], kUsed);
  Use("to95");
  EXPECT_TRUE(IsFreeIn("95"));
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
  // The closing words come up only once Milo has said the last line of the homecoming, in any language.
  const Object& bubble = stage["scene/conversation/bubble"];
  const auto says = [&](const char* line) {
    return bubble.IsActive() && bubble.Get<interface::showChat>()._num == line;
  };
  ASSERT_TRUE(stage.RunUntil([&] { return says("9507"); }, 20));
  EXPECT_FALSE(stage["scene/ending"].IsActive());
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/ending"].IsActive(); }, 5));
  EXPECT_FALSE(bubble.IsActive());
  stage.Run(0.5f);
  ClickAt(CurrentView().ToScreen(Vec2(-3, 2)));
  EXPECT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }, 5));
}

}  // namespace
