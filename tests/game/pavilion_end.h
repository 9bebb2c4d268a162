#pragma once

// A new game at the end of the Pavilion, with the dog along, played with the mouse and the keyboard.

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/picking.h"
#include "game/interface/bag.h"
#include "played_scene.h"

namespace testing_support {

struct PavilionEnd : PlayedScene {
  using PlayedScene::PlayedScene;

  /// Keeps the mouse button down on a thing for a while.
  void HoldOn(const std::string& path, float seconds) {
    ASSERT_TRUE(engine::PressPointOf(stage[path]).has_value()) << path;
    engine::Input& input = engine::Shared<engine::Input>();
    input.Inject(engine::event::MouseMove{engine::PressPointOf(stage[path]).value()});
    input.Inject(engine::event::MouseButton{0, true});
    stage.Run(seconds);
    input.Inject(engine::event::MouseButton{0, false});
    stage.Run(0.3f);
  }

  /// Starts a game there. The dog has come along since the pier gate, `carried` is in the bag already and the
  /// cells `done` are 1.
  void Arrive(const std::string& scene, std::initializer_list<int> carried = {},
              std::initializer_list<int> done = {}) {
    PlayedScene::Arrive(scene);
    for (const int item : carried) state::Game()._save_items[item] = state::kInBag;
    for (const int cell : done) state::Game()._save_scene[cell] = 1;
    state::Game()._save_game[state::flag::kDogInParty] = 1;
    state::Game()._boyNowScene = state::Game()._dogNowScene = scene;
    state::Game()._dog->MoveTo(engine::Vec2(state::Game()._boy->Position()) + engine::Vec2(1.2f, -0.2f));
    state::Game()._refreshHeadChoose();
    stage.Run(0.5f);
  }

  /// As the dog, fetches what lies at the spot, and brings it to the boy.
  void Fetch(const std::string& spot) {
    Click("Canvas/headIcon/dog");
    Use(spot + "/take");
    ASSERT_TRUE(stage.RunUntil(
        [] { return state::Game()._save_scene[95] > 0 && state::Game()._playerCanMove(); }, 10));
    const engine::Vec2 boy = state::Game()._boy->Position();
    ClickAt(engine::CurrentView().ToScreen(boy + engine::Vec2(boy.x < 0 ? 1.4f : -1.4f, -0.1f)), 3);
    Click("player/other/dogGiveItem/tips");
    ASSERT_TRUE(stage.RunUntil(
        [] { return state::Game()._save_scene[95] == 0 && state::Game().IsBoyPlaying(); }, 10));
  }

  /// Gives the bag's `item` to the spot that has opened it.
  void Choose(int item) {
    ASSERT_TRUE(stage.RunUntil([] { return state::Game()._bagOpen; }, 5));
    const std::vector<int>& list = interface::Bag()._list;
    const auto at = std::ranges::find(list, item);
    ASSERT_NE(at, list.end()) << item << " is not in the bag";
    Click(fmt::format("Canvas/bag/cells/{}", at - list.begin()));
    Click("Canvas/bag/confirm");
  }
};

}  // namespace testing_support
