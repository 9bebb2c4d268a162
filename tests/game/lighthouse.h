#pragma once

// A new game in a scene of the Lighthouse, with the dog along, played with the mouse and the keyboard.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "played_scene.h"

namespace testing_support {

struct Lighthouse : PlayedScene {
  using PlayedScene::PlayedScene;

  /// Starts a new game in the scene, holding what the scenes before it gave.
  void Arrive(const std::string& scene, std::initializer_list<std::pair<int, int>> items = {},
              std::initializer_list<std::pair<int, int>> cells = {}) {
    ArriveWithTheDog(scene, [&] {
      for (const auto& [item, value] : items) state::Game()._save_items[item] = value;
      for (const auto& [cell, value] : cells) state::Game()._save_scene[cell] = value;
    });
  }

  void Key(int code, bool down) {
    engine::Shared<engine::Input>().Inject(engine::event::Key{code, down});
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
    engine::WritePng(engine::Snapshot(), fmt::format("{}/lighthouse-{}.png", folder, name));
  }
};

}  // namespace testing_support
