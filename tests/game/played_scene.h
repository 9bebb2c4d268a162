#pragma once

// A new game in one of the game's own scenes, played with the mouse and the keyboard.

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "game/state/named_cells.h"
#include "support/engine/gestures.h"
#include "support/engine/stage.h"

namespace testing_support {

struct PlayedScene : testing::Test {
  PlayedScene() = default;
  explicit PlayedScene(const std::function<void(engine::Environment&)>& adjust) : stage(adjust) {}

  void ClickAt(engine::Vec2 point, float wait = 0.5f) { testing_support::ClickAt(stage, point, wait); }
  void Click(engine::Object& object, float wait = 0.5f) { ClickWhenPressable(stage, object, kSettle, wait); }
  void Click(const std::string& path, float wait = 0.5f) { Click(stage[path], wait); }

  bool IsFreeIn(const std::string& scene) {
    return stage.RunUntil([&] { return state::SceneName() == scene && state::Game()._playerCanMove(); }, 15);
  }

  /// Walks to just below a spot of the scene and uses its hint, once the hint has had time to take clicks.
  void Use(const std::string& spot) {
    ASSERT_TRUE(IsFreeIn(state::SceneName()));
    const engine::Vec2 at = stage["scene/" + spot].Position();
    ClickAt(engine::CurrentView().ToScreen(engine::Vec2(at.x * 0.85f, at.y - 0.3f)));
    ClickHint(stage["scene/" + spot + "/hint"]);
  }

  /// Uses a spot with the thing in the bag's cell.
  void UseItem(const std::string& spot, int cell) {
    Use(spot);
    Click(fmt::format("Canvas/bag/cells/{}", cell));
    Click("Canvas/bag/confirm");
  }

  /// Sends the dog for something, and has him bring it to the boy.
  void Fetch(const std::string& spot, int carried) {
    state::GameManager& game = state::Game();
    Click("Canvas/headIcon/dog");
    Use(spot + "/take");
    ASSERT_TRUE(stage.RunUntil([&] { return game._save_scene[state::cell::kCarried] == carried; }, 10));
    ASSERT_TRUE(IsFreeIn(state::SceneName()));
    ClickAt(engine::CurrentView().ToScreen(engine::Vec2(game._boy->Position())));
    ClickHint(game._boy->Child("other/dogGiveItem/tips"));
    ASSERT_TRUE(stage.RunUntil([&] { return game.IsBoyPlaying() && game._playerCanMove(); }, 10));
  }

  /// Opens the title, and from it a new game in the scene.
  void Arrive(const std::string& scene) {
    engine::Shared<engine::Scenes>().Open("0");
    ASSERT_TRUE(stage.RunUntil([] { return state::SceneName() == "start"; }));
    state::Game().StartNewGame(scene);
    ASSERT_TRUE(IsFreeIn(scene));
  }

  /// The same with the dog along, as he is from the pier gate on; `given` sets down, before the arrival,
  /// what the scenes before this one would have given.
  void ArriveWithTheDog(const std::string& scene, const std::function<void()>& given) {
    engine::Shared<engine::Scenes>().Open("0");
    ASSERT_TRUE(stage.RunUntil([] { return state::SceneName() == "start"; }));
    state::GameManager& game = state::Game();
    game.StartNewGame(scene);
    ASSERT_TRUE(stage.RunUntil([] { return state::SceneName() == "load"; }));
    game._save_game[state::flag::kDogInParty] = 1;
    given();
    game._boyNowScene = game._dogNowScene = scene;
    game._dogFollowToNextScene = true;
    ASSERT_TRUE(IsFreeIn(scene));
  }

  Stage stage;

 private:
  /// How long a thing that can be clicked is given before it is; a hint that has just come up takes longer.
  static constexpr float kSettle = 0.05f, kHintSettle = 0.4f;

  void ClickHint(engine::Object& hint) { ClickWhenPressable(stage, hint, kHintSettle); }
};

}  // namespace testing_support
