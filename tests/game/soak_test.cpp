// A careless player in every play scene: random presses, drags, fingers, keys and pad moves, with saves,
// loads, character switches and a pad pulled out now and then. Whatever happens, no step of scene data
// fails, and the characters can always be freed again. PIER_SOAK_FRAMES sets how long each scene is
// played (15,000 frames unless told), PIER_SOAK_SEED the seed.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/node.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "play_scenes.h"
#include "support/engine/stage.h"
#include "support/player/sight.h"

namespace {

using namespace engine;
using state::Game;
using state::SceneName;
using testing_support::PlayScenes;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

constexpr int kKeys[] = {key::kLeft, key::kRight,  key::kUp,    key::kDown,  'a',       'd', 'w',
                         's',        key::kEscape, key::kEnter, key::kSpace, key::kTab, 'e', 'q'};

class Soak : public testing::TestWithParam<std::string> {
 protected:
  bool Free() { return !walkthrough::IsScreenCovered() && Game()._playerCanMove(); }

  void StartGame() {
    if (SceneName() != "start") Shared<Scenes>().Open("0");
    ASSERT_TRUE(stage_.RunUntil([] { return SceneName() == "start"; }, 30));
    Game().StartNewGame(GetParam());
    // The dog joins in the pier gate; from there on the two play together, as a new game arriving would not.
    ASSERT_TRUE(stage_.RunUntil([] { return SceneName() == "load"; }, 30));
    if (with_dog_) {
      Game()._save_game[state::flag::kDogInParty] = 1;
      Game()._dogNowScene = GetParam();
    }
    ASSERT_TRUE(stage_.RunUntil([&] { return SceneName() == GetParam() && Free(); }, 30))
        << walkthrough::DescribeInterface();
  }

  Vec2 AnyPoint() {
    const Vec2 size = Shared<Screen>().size;
    return {Uniform(0, size.x), Uniform(0, size.y)};
  }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance_); }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance_); }

  /// Clicks an object where it can be pressed, if it can.
  void Click(Object* object) {
    const auto point = object ? PressPointOf(*object) : std::nullopt;
    if (!point) return;
    Inject(event::MouseMove{*point});
    Inject(event::MouseButton{0, true});
    Inject(event::MouseButton{0, false});
  }

  void Inject(const InputEvent& event) { Shared<Input>().Inject(event); }

  /// One careless act, and the frames that it takes.
  void Act() {
    switch (Pick(12)) {
      case 0:
      case 1:
      case 2: {  // a click, or a press held for a while, often while the mouse moves on
        Inject(event::MouseMove{AnyPoint()});
        Inject(event::MouseButton{0, true});
        for (int frames = Pick(40); frames > 0; --frames) {
          if (Pick(4) == 0) Inject(event::MouseMove{AnyPoint()});
          stage_.Frames();
        }
        Inject(event::MouseButton{0, false});
        break;
      }
      case 3: {  // a finger drags, and another may land
        const int fingers = 1 + Pick(2);
        for (int finger = 0; finger < fingers; ++finger) Inject(event::Touch{finger, AnyPoint(), true});
        for (int frames = Pick(30); frames > 0; --frames) {
          Inject(event::Touch{Pick(fingers), AnyPoint(), true});
          stage_.Frames();
        }
        for (int finger = 0; finger < fingers; ++finger) Inject(event::Touch{finger, AnyPoint(), false});
        break;
      }
      case 4: {  // a key tapped or held
        const int code = kKeys[Pick(std::size(kKeys))];
        Inject(event::Key{code, true});
        stage_.Frames(Pick(20));
        Inject(event::Key{code, false});
        break;
      }
      case 5:
      case 6: {  // the pad: a push of the stick, a button, or the cable
        if (!pad_plugged_) {
          Inject(event::PadAdded{});
          pad_plugged_ = true;
        }
        if (Pick(2) == 0) {
          const auto axis = static_cast<PadAxis>(Pick(kPadAxes));
          Inject(event::PadMove{axis, Uniform(-1, 1)});
          stage_.Frames(Pick(40));
          Inject(event::PadMove{axis, 0});
        } else {
          const int button = Pick(key::kPadButtons);
          Inject(event::PadButton{button, true});
          stage_.Frames(Pick(10));
          Inject(event::PadButton{button, false});
        }
        break;
      }
      case 7:  // the cable pulled, perhaps with a button still down
        if (pad_plugged_) Inject(event::PadRemoved{});
        pad_plugged_ = false;
        break;
      case 8:  // the other character
        if (Free()) Click(Game()._UI_headIcon->TryChild(Game().IsBoyPlaying() ? "dog" : "boy"));
        break;
      case 9:  // a save, where the slots' confirm button would make one
        if (Free() && Game().CanSaveNow()) Game()._void_save(std::to_string(1 + Pick(3)));
        break;
      case 10:  // a load, where the slots' confirm button would make one
        if (const std::string slot = std::to_string(1 + Pick(3));
            Free() && !state::GameManager::SavedScene(slot).empty())
          Game()._void_load(slot, true);
        break;
      default:
        break;
    }
    stage_.Frames(1 + Pick(10));
  }

  /// Anything logged as an error is a fault.
  void ExpectNoFaults() {
    for (const std::string& error : stage_.TakeErrors()) ADD_FAILURE() << error;
  }

  /// Tries what a player stuck would try: waiting, the close buttons in sight, and Escape.
  bool FreeAgain() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (stage_.RunUntil([&] { return Free(); }, 2)) return true;
      std::vector<Object*> closes;
      for (Object* root : {&SceneRoot(), &PersistentRoot()}) {
        root->Walk([&](Object& object) {
          if (object.IsActive() && object.Name() == "close") closes.push_back(&object);
        });
      }
      if (!closes.empty()) Click(closes[Pick(static_cast<int>(closes.size()))]);
      if (attempt % 3 == 2) {
        Inject(event::Key{key::kEscape, true});
        Inject(event::Key{key::kEscape, false});
      }
      stage_.Frames(30);
    }
    return false;
  }

  testing_support::Stage stage_;
  std::mt19937 chance_{
      static_cast<std::uint32_t>(Setting("PIER_SOAK_SEED", 7) + std::hash<std::string>()(GetParam()))};
  bool pad_plugged_ = false;
  const bool with_dog_ = GetParam() != "1" && GetParam() != "2";
};

TEST_P(Soak, NeverFailsNorHoldsTheCharactersForEver) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  const int frames = Setting("PIER_SOAK_FRAMES", 15000);
  for (std::int64_t played = 0; played < frames;) {
    const std::int64_t before = Time().frame;
    Act();
    played += Time().frame - before;
    ExpectNoFaults();
    if (SceneName() == "start") {
      ASSERT_NO_FATAL_FAILURE(StartGame());
    }
  }
  Inject(event::MouseButton{0, false});
  if (pad_plugged_) Inject(event::PadRemoved{});
  EXPECT_TRUE(FreeAgain()) << "in scene " << SceneName() << ": " << walkthrough::DescribeInterface();
  ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, testing::ValuesIn(PlayScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
