// Every play scene of the world, as a new game arrives there: a frame without drawing, the scene built and
// shown again, and a frame drawn at 1920 by 1080 on whatever OpenGL ES there is (with no GPU, Mesa's
// software one). And the memory of a run that draws every one of them twice.

#include "engine/scene/scenes.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/commands.h"
#include "engine/core/core.h"
#include "engine/core/node.h"
#include "engine/core/screen.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/renderer.h"
#include "engine/host/system.h"
#include "game/state/game_manager.h"

namespace engine {
namespace {

using state::Game;
using state::SceneName;

constexpr Size kScreen{1920, 1080};

/// A new game in its own data folder, arrived in a scene with the characters free.
class NewGameIn {
 public:
  explicit NewGameIn(const std::string& scene)
      : folder_(std::filesystem::temp_directory_path() / "lantern-pier-benchmark-XXXXXX") {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
    Environment environment = SystemEnvironment();
    environment.data_folder = folder_;
    environment.seed = 1;
    application_.emplace(environment);
    Shared<Screen>().size = kScreen;
    OpenFirstScene();
    Until([] { return SceneName() == "start"; });
    Game().StartNewGame(scene);
    Until([&] { return SceneName() == scene && Game()._playerCanMove(); });
  }
  ~NewGameIn() {
    application_.reset();
    std::filesystem::remove_all(folder_);
  }

  void Until(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      if (frame == 60 * 60) throw std::runtime_error("the game never got there");
      App().RunFrame();
    }
  }

 private:
  std::string folder_;
  std::optional<Application> application_;
};

void scene_frame(benchmark::State& state, const std::string& scene) {
  NewGameIn game(scene);
  for (auto _ : state) App().RunFrame();
}

void scene_load(benchmark::State& state, const std::string& scene) {
  NewGameIn game(scene);
  for (auto _ : state) {
    Shared<Scenes>().Open(scene);
    const std::int64_t opened = Time().frame;
    game.Until([&] { return Time().frame > opened && SceneName() == scene; });
  }
}

void scene_draw(benchmark::State& state, const std::string& scene) {
  const OffscreenContext context;
  const RenderTarget target(kScreen);
  NewGameIn game(scene);
  const auto frame = [] {
    App().RunFrame();
    DrawFrame();
    glFinish();
  };
  frame();
  for (auto _ : state) frame();
}

/// A figure of /proc/self/status, such as "VmRSS", in MiB.
double StatusMiB(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
  }
  return 0;
}

/// Walks through every play scene twice as new games, drawing each arrival and a few frames more, and tells
/// the resident size after each round and at most. A second round that ends above the first means a leak.
void resident_after_every_scene(benchmark::State& state, const std::vector<std::string>& scenes) {
  const OffscreenContext context;
  const RenderTarget target(kScreen);
  NewGameIn game(scenes.front());
  // Each frame is finished, as a window's swap hands it over: until then the driver keeps all that it used.
  const auto frame = [] {
    App().RunFrame();
    DrawFrame();
    glFinish();
  };
  for (auto _ : state) {
    for (const char* round : {"first_round_MiB", "second_round_MiB"}) {
      for (const std::string& scene : scenes) {
        Game().StartNewGame(scene);
        int waited = 0;
        do {
          if (++waited == 60 * 60) throw std::runtime_error("the game never got to " + scene);
          frame();
        } while (SceneName() != scene || !Game()._playerCanMove());
        for (int shown = 0; shown < 10; ++shown) frame();
      }
      state.counters[round] = StatusMiB("VmRSS");
    }
  }
  state.counters["peak_MiB"] = StatusMiB("VmHWM");
}

/// The play scenes that the world lists and that exist, read as the benchmarks start.
std::vector<std::string> PlayScenes() {
  const std::filesystem::path assets =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  const std::optional<std::string> text = [&]() -> std::optional<std::string> {
    std::ifstream file(assets / "world.yaml");
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  std::vector<std::string> names;
  if (!text) return names;
  const Node world = ParseYaml(*text, "world.yaml");
  for (const Node& scene : world["scenes"].List()) {
    const std::string& name = scene["name"].Text();
    if (scene.Find("free") && std::filesystem::exists(assets / "scenes" / (name + ".yaml")))
      names.push_back(name);
  }
  return names;
}

AT_PROGRAM_START([] {
  const std::vector<std::string> scenes = PlayScenes();
  if (!scenes.empty()) {
    benchmark::RegisterBenchmark("resident_after_every_scene", resident_after_every_scene, scenes)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("scene_frame/" + scene).c_str(), scene_frame, scene)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("scene_load/" + scene).c_str(), scene_load, scene)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scene_draw/" + scene).c_str(), scene_draw, scene)
        ->Unit(benchmark::kMillisecond);
  }
}());

}  // namespace
}  // namespace engine
