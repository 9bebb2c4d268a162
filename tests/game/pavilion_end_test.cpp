// The end of the Pavilion, played with the mouse and the keyboard: the cat game in the games cabinet, the
// sea-glass door and the cart on the loading deck.

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "game/interface/bag.h"
#include "played_scene.h"

namespace {

using namespace engine;
using namespace state;

struct PavilionEnd : testing_support::PlayedScene {
  using PlayedScene::PlayedScene;

  /// Keeps the mouse button down on a thing for a while.
  void HoldOn(const std::string& path, float seconds) {
    ASSERT_TRUE(PressPointOf(stage[path]).has_value()) << path;
    Input& input = Shared<Input>();
    input.Inject(event::MouseMove{PressPointOf(stage[path]).value()});
    input.Inject(event::MouseButton{0, true});
    stage.Run(seconds);
    input.Inject(event::MouseButton{0, false});
    stage.Run(0.3f);
  }

  /// Starts a game there. The dog has come along since the pier gate, `carried` is in the bag already and the
  /// cells `done` are 1.
  void Arrive(const std::string& scene, std::initializer_list<int> carried = {},
              std::initializer_list<int> done = {}) {
    PlayedScene::Arrive(scene);
    for (const int item : carried) Game()._save_items[item] = kInBag;
    for (const int cell : done) Game()._save_scene[cell] = 1;
    Game()._save_game[flag::kDogInParty] = 1;
    Game()._boyNowScene = Game()._dogNowScene = scene;
    Game()._dog->MoveTo(Vec2(Game()._boy->Position()) + Vec2(1.2f, -0.2f));
    Game()._refreshHeadChoose();
    stage.Run(0.5f);
  }

  /// As the dog, fetches what lies at the spot, and brings it to the boy.
  void Fetch(const std::string& spot) {
    Click("Canvas/headIcon/dog");
    Use(spot + "/take");
    ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[95] > 0 && Game()._playerCanMove(); }, 10));
    const Vec2 boy = Game()._boy->Position();
    ClickAt(CurrentView().ToScreen(boy + Vec2(boy.x < 0 ? 1.4f : -1.4f, -0.1f)), 3);
    Click("player/other/dogGiveItem/tips");
    ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[95] == 0 && Game().IsBoyPlaying(); }, 10));
  }

  /// Gives the bag's `item` to the spot that has opened it.
  void Choose(int item) {
    ASSERT_TRUE(stage.RunUntil([] { return Game()._bagOpen; }, 5));
    const std::vector<int>& list = interface::Bag()._list;
    const auto at = std::ranges::find(list, item);
    ASSERT_NE(at, list.end()) << item << " is not in the bag";
    Click(fmt::format("Canvas/bag/cells/{}", at - list.begin()));
    Click("Canvas/bag/confirm");
  }
};

void Key(int code, bool down) { Shared<Input>().Inject(event::Key{code, down}); }

/// A player of the cat game: runs right and jumps where the course asks for it, by the keyboard's D and W
/// unless told other hands.
struct CatPlayer {
  /// Where the cat takes off: before each gap, the trap, the step, the spikes.
  static constexpr std::array kTakeOffs{-3.4f, 1.55f,  4.45f,  6.75f, 9.05f,
                                        11.9f, 14.95f, 17.15f, 20.1f, 22.2f};

  std::function<void(bool)> run = [](bool held) { Key('d', held); };
  std::function<void(bool)> jump = [](bool held) { Key('w', held); };

  /// Plays until the game is won or `seconds` have passed; true when it was won.
  bool Play(testing_support::Stage& stage, float seconds) {
    Object& cat = stage["scene/game/s56_cat"];
    run(true);
    float last_x = -100;
    bool jumping = false;
    const bool won = stage.RunUntil(
        [&] {
          const float x = cat.Position().x;
          if (x < last_x - 1) last_x = -100;  // a new run
          bool now = std::ranges::any_of(kTakeOffs, [&](float at) { return last_x < at && x >= at; });
          // A shell coming at him.
          for (Object& shell : stage["scene/game/course/shells"].Children()) {
            const float ahead = shell.Position().x - x;
            if (shell.IsActive() && ahead > 0.25f && ahead < 1.3f && x > 23) now = true;
          }
          if (now != jumping) jump(jumping = now);
          last_x = x;
          return Game()._save_scene[173] == 2;
        },
        seconds);
    run(false);
    if (jumping) jump(false);
    return won;
  }
};

/// Wins the cat game, in at most a few runs.
int WinTheCatGame(testing_support::Stage& stage, CatPlayer player) {
  int tries = 1;
  while (tries <= 4 && !player.Play(stage, 40)) ++tries;
  return tries;
}

TEST_F(PavilionEnd, TheCatCrossesTheRoofsAndTheDogFetchesTheGlass) {
  Arrive("56");

  Use("to57");
  stage.Run(3);
  EXPECT_EQ(SceneName(), "56") << "the door ahead wants the green glass";

  // Running without a jump drops the cat into the first gap, and the run starts again at 00:00.
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
  EXPECT_TRUE(stage["scene/game/camera/controls/keys/help"].IsActive())
      << "the keyboard's controls are shown";
  EXPECT_FALSE(stage["scene/game/camera/controls/touch"].IsActive());
  stage.Run(1.2f);
  Key('d', true);
  stage.Run(1.8f);
  Key('d', false);
  stage.Run(1);
  EXPECT_LT(stage["scene/game/s56_cat"].Position().x, -4) << "back at the start";
  EXPECT_EQ(stage["scene/game/camera/screen/second"].Get<Label>().text, "00");

  // Escape leaves the game halfway, and the boy is free again.
  Key(key::kEscape, true);
  stage.Run(0.1f);
  Key(key::kEscape, false);
  EXPECT_FALSE(stage["scene/game"].IsActive());
  ASSERT_TRUE(IsFreeIn("56"));
  EXPECT_EQ(Game()._save_scene[173], 0);

  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/keys"].IsActive(); }, 7));
  stage.Run(1.2f);
  const auto playing = [&](std::string_view track) {
    Object& source = track == "action" ? stage["scene/game/sounds/music"] : Game().Self().Child(track);
    return source.Get<AudioSource>().IsPlaying();
  };
  EXPECT_TRUE(playing("action"));
  EXPECT_FALSE(playing("pavilion")) << "the game brings its own music";
  const int tries = WinTheCatGame(stage, {});
  ASSERT_EQ(Game()._save_scene[173], 2) << "the cat never got home";
  EXPECT_LE(tries, 3) << "a player who jumps at the right places wins within a few tries";
  EXPECT_TRUE(stage["scene/game/camera/screen/won"].IsActive());
  ASSERT_TRUE(stage.RunUntil([&] { return !stage["scene/game"].IsActive(); }, 8));
  EXPECT_EQ(Game()._save_scene[309], 1);
  EXPECT_TRUE(stage.RunUntil([&] { return playing("pavilion"); }, 2)) << "the chapter's tune comes back";
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[174] == 1; }, 3))
      << "the glass comes out of the chute";
  ASSERT_TRUE(IsFreeIn("56"));
  EXPECT_TRUE(stage["scene/glass/while/holds/while/fails/picture"].IsActive())
      << "the glass lies under the cabinet";

  Fetch("glass");
  EXPECT_EQ(Game()._save_items[94], kInBag);
  Use("to57");
  EXPECT_TRUE(IsFreeIn("57"));
}

TEST_F(PavilionEnd, AWrongOrderTumblesBackAndTheBoatsGiveTheRightOne) {
  Arrive("57", {92, 93, 94, 96});

  Fetch("blueGlass");
  EXPECT_EQ(Game()._save_items[95], kInBag);

  for (int item = 92; item <= 96; ++item) {
    Use("sockets");
    Choose(item);
    ASSERT_TRUE(stage.RunUntil([&] { return Game()._save_items[item] == kUsed; }, 3)) << item;
  }
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[92] == kInBag; }, 4)) << "the glass tumbles back";
  for (int cell = 181; cell <= 185; ++cell) EXPECT_EQ(Game()._save_scene[cell], 0);
  EXPECT_EQ(Game()._save_scene[178], 0);
  stage.Run(2);
  EXPECT_FALSE(stage["scene/glassInDoor/holds/5gem/1/g1"].IsActive()) << "the sockets are empty again";

  // The sails, from left to right: violet star, amber disc, blue drop, red triangle, green square.
  Use("fanlight");
  Click("scene/fanlightLook/close");
  for (const int item : {96, 93, 95, 92, 94}) {
    Use("sockets");
    Choose(item);
    ASSERT_TRUE(stage.RunUntil([&] { return Game()._save_items[item] == kUsed; }, 3)) << item;
  }
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[178] == 1; }, 4));
  Use("to60");
  EXPECT_TRUE(IsFreeIn("60"));
}

TEST_F(PavilionEnd, TheCartIsLoadedUnderTheDerrickAndPushedUnderTheDock) {
  Arrive("60", {}, {178});
  // With the cart elsewhere the dog will not pull.
  Click("Canvas/headIcon/dog");
  Use("rope");
  ASSERT_TRUE(IsFreeIn("60"));
  EXPECT_EQ(Game()._save_scene[193], 0);
  Click("Canvas/headIcon/boy");

  Use("cart/push");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/pushing/pads/left"].IsActive(); }, 3));
  HoldOn("scene/pushing/pads/left", 6);
  EXPECT_NEAR(stage["scene/cart"].Position().x, -3, 0.15f)
      << "it stops at the mark, however long it is pulled";
  EXPECT_NEAR(Game()._boy->Position().x, stage["scene/cart"].Position().x - 1.75f, 0.3f)
      << "the boy keeps hold";
  Click("scene/pushing/pads/close");
  ASSERT_TRUE(IsFreeIn("60"));

  Click("Canvas/headIcon/dog");
  Use("rope");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[193] == 1; }, 3));
  ASSERT_TRUE(IsFreeIn("60"));
  Click("Canvas/headIcon/boy");

  Use("cart/push");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/pushing/pads/right"].IsActive(); }, 3));
  HoldOn("scene/pushing/pads/right", 8);
  EXPECT_NEAR(stage["scene/cart"].Position().x, 3.2f, 0.15f);
  Click("scene/pushing/pads/close");
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_scene[194] == 1; }, 3));
  ASSERT_TRUE(IsFreeIn("60"));

  // The loaded cart is still under the dock on return, and is no longer to be moved.
  Use("to57");
  ASSERT_TRUE(IsFreeIn("57"));
  Use("to60");
  ASSERT_TRUE(IsFreeIn("60"));
  EXPECT_NEAR(stage["scene/cart"].Position().x, 3.2f, 0.15f);
  EXPECT_TRUE(stage["scene/cart/look/body/while/holds/crate"].IsActive());
}

struct PavilionEndOnAPhone : PavilionEnd {
  PavilionEndOnAPhone()
      : PavilionEnd([](Environment& environment) { environment.platform = Platform::kAndroid; }) {}
};

TEST_F(PavilionEndOnAPhone, TheCatRunsAndJumpsByTheCabinetsOwnKeys) {
  Arrive("56");
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/touch"].IsActive(); }, 7));
  EXPECT_FALSE(stage["scene/game/camera/controls/keys"].IsActive());
  stage.Run(1.2f);

  const auto finger = [&](int id, const std::string& key) {
    return [&, id, key](bool down) {
      const std::string path = "scene/game/camera/controls/touch/" + key;
      Shared<Input>().Inject(event::Touch{id, PressPointOf(stage[path]).value(), down});
    };
  };
  CatPlayer player{.run = finger(0, "right"), .jump = finger(1, "jump")};
  const int tries = WinTheCatGame(stage, player);
  ASSERT_EQ(Game()._save_scene[173], 2) << "the cat never got home";
  EXPECT_LE(tries, 3);

  // Played again, the game can be left by its knob halfway.
  ASSERT_TRUE(IsFreeIn("56"));
  Use("play");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/touch"].IsActive(); }, 7));
  stage.Run(1.2f);
  Click("scene/game/camera/controls/touch/exit");
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("56"));
}

void Pad(int button, bool down) { Shared<Input>().Inject(event::PadButton{button, down}); }

void TapPad(testing_support::Stage& stage, int button) {
  Pad(button, true);
  stage.Frames(2);
  Pad(button, false);
  stage.Frames(2);
}

/// Walks up to the cabinet with the stick and opens the game with the right bumper and A.
void OpenTheGameByPad(testing_support::Stage& stage) {
  constexpr int kA = 0, kRightBumper = 5;
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, 1});
  ASSERT_TRUE(stage.RunUntil([] { return Game()._boy->Position().x > -1; }, 5));
  Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, 0});
  stage.Run(0.8f);
  const Object* hint = &stage["scene/play/hint"];
  for (int press = 0; press < 6 && &*Game()._chooseTips != hint; ++press) TapPad(stage, kRightBumper);
  ASSERT_EQ(&*Game()._chooseTips, hint);
  TapPad(stage, kA);
}

TEST_F(PavilionEnd, TheCatRunsByTheStickAndTheGameIsLeftByB) {
  Arrive("56");
  Shared<Input>().Inject(event::PadAdded{});
  TapPad(stage, 2);
  ASSERT_EQ(Game()._controlType, kPad);

  OpenTheGameByPad(stage);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/pad"].IsActive(); }, 7));
  EXPECT_FALSE(stage["scene/game/camera/controls/touch"].IsActive()) << "no keys to press on the screen";
  stage.Run(1.2f);
  CatPlayer player{.run =
                       [](bool held) {
                         Shared<Input>().Inject(event::PadMove{PadAxis::kLeftX, held ? 1.f : 0.f});
                       },
                   .jump = [](bool held) { Pad(0, held); }};
  EXPECT_LE(WinTheCatGame(stage, player), 3);
  ASSERT_EQ(Game()._save_scene[173], 2);

  ASSERT_TRUE(IsFreeIn("56"));
  OpenTheGameByPad(stage);
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/controls/pad"].IsActive(); }, 7));
  stage.Run(1.2f);
  TapPad(stage, 1);
  EXPECT_FALSE(stage["scene/game"].IsActive());
  EXPECT_TRUE(IsFreeIn("56"));
}

}  // namespace
