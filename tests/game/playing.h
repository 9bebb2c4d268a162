#pragma once

// Plays the whole game with the mouse, as a player would, in a scene of the test's own.

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"
#include "support/engine/stage.h"

namespace testing_support {

using namespace engine;
using state::Game;
using state::SceneName;

/// A bare place on the promenade: a floor, one arrival point and its music.
inline constexpr std::string_view kEmptyPlace = R"(
- use: place
  music: promenade
  floor: [[-7.6, -4.8], [7.6, -4.8], [8.4, -3.4], [-8.6, -3.2]]
  arrivals: [[-1, -3.9]]
)";

struct Playing : testing::Test {
  /// Starts a new game in a scene that is this one for the test.
  void StartIn(std::string scene_yaml, std::string scene = "1") {
    stage.Put("scenes/" + scene + ".yaml", std::move(scene_yaml));
    StartInGameScene(std::move(scene));
  }

  /// Starts a new game in the bare place, holding the entries of `children` (YAML list lines).
  void StartInPlace(std::string_view children = {}, std::string scene = "1") {
    std::string yaml(kEmptyPlace);
    if (!children.empty()) yaml.append("  children:").append(children);
    StartIn(std::move(yaml), std::move(scene));
  }

  void StartInGameScene(std::string scene) {
    scene_ = std::move(scene);
    Shared<Scenes>().Open("0");
    ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
    Game().StartNewGame(scene_);
    ASSERT_TRUE(IsFree());
  }

  void ClickAt(Vec2 point) { testing_support::ClickAt(stage, point); }
  /// Clicks an object once it can be clicked.
  void Click(const std::string& path) { ClickWhenPressable(stage, stage[path]); }

  bool IsFree() {
    return stage.RunUntil([&] { return SceneName() == scene_ && Game()._playerCanMove(); }, 10);
  }

  /// Walks along the floor to below a point of the scene.
  void WalkTo(float x) {
    ASSERT_TRUE(IsFree());
    ClickAt(CurrentView().ToScreen(Vec2(x, -3.8f)));
    stage.Run(3);
  }

  /// Walks up to a spot of the scene and uses its hint.
  void Use(const std::string& spot) {
    WalkTo(stage["scene/" + spot].Position().x * 0.85f);
    Click("scene/" + spot + "/hint");
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  Stage stage;

 private:
  std::string scene_;
};

}  // namespace testing_support
