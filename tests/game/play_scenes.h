#pragma once

// The play scenes of the game, as the world lists them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace testing_support {

/// The play scenes that the world lists and that exist: those with cells of their own to take.
inline std::vector<std::string> PlayScenes() {
  const std::string folder = PIER_SOURCE_DIR "/assets/";
  std::ifstream file(folder + "world.yaml");
  std::stringstream text;
  text << file.rdbuf();
  const engine::Node world = engine::ParseYaml(text.str(), "world.yaml");
  std::vector<std::string> names;
  for (const engine::Node& scene : world["scenes"].List()) {
    const std::string& name = scene["name"].Text();
    if (scene.Find("free") &&
        std::filesystem::exists(std::filesystem::path(folder) / "scenes" / (name + ".yaml")))
      names.push_back(name);
  }
  return names;
}

}  // namespace testing_support
