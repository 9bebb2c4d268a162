/*
 * Holds at most one pending scene change and carries it out in the kSceneChange phase, or at once
 * through Open. Request only notes the name and drops what an earlier request had built.
 * ChangeIfReady then builds the scene, waits for the test from `preload` if there is one, and
 * swaps the scenes between the signals.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/scene/builder.h"

namespace engine {
namespace {

std::vector<void (*)()>& LoadTimeHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

std::vector<std::string> BuildOrder() {
  Assets& assets = Shared<Assets>();
  std::vector<std::string> names;
  if (assets.Has("world.yaml")) {
    for (const Node& scene : assets.Document("world.yaml")["scenes"].List()) {
      // An entry is either the bare name or a map with a `name`.
      names.push_back((scene.IsMap() ? scene["name"] : scene).Text());
    }
  }
  for (std::string& name : assets.List("scenes/", ".yaml")) {
    if (std::ranges::count(names, name) == 0) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

void AddLoadTimeHook(void (*hook)()) { LoadTimeHooks().push_back(hook); }

Scenes::Scenes() : names_(BuildOrder()) {
  App().Every(Phase::kSceneChange, [this] { ChangeIfReady(); });
}

bool Scenes::Exists(std::string_view name) const {
  return Shared<Assets>().Has(fmt::format("scenes/{}.yaml", name));
}

int Scenes::ActiveIndex() const {
  const auto found = std::ranges::find(names_, active_);
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

void Scenes::Load(std::string_view name) { Request(name, false); }

void Scenes::LoadInBackground(std::string_view name) { Request(name, true); }

void Scenes::Open(std::string_view name) {
  // Load asks for a change in the foreground, so no readiness test can hold back the call below.
  Load(name);
  ChangeIfReady();
}

void OpenFirstScene() {
  Scenes& scenes = Shared<Scenes>();
  if (scenes.Names().empty()) {
    throw SceneError("there are no scenes in the asset folders, {}: is the game installed whole?",
                     fmt::join(Env().asset_folders, ", "));
  }
  scenes.Open(scenes.Names().front());
}

void Scenes::Request(std::string_view name, bool in_background) {
  if (!Exists(name)) throw SceneError("there is no scene \"{}\"", name);
  // A scene that the list lacks joins its end, so that ActiveIndex can find it.
  if (std::ranges::count(names_, name) == 0) names_.emplace_back(name);
  wanted_ = name;
  in_background_ = in_background;
  is_ready_ = nullptr;
  built_.reset();
}

void Scenes::ChangeIfReady() {
  if (!IsChanging()) return;
  // Built once and kept: while the test says no, later frames come straight to it.
  if (!built_) {
    built_ = BuildScene(wanted_).Take();
    if (in_background_ && preload) is_ready_ = preload(*built_);
  }
  if (is_ready_ && !is_ready_()) return;

  // The hooks below may already ask for the next change.
  std::unique_ptr<Object> scene = std::move(built_);
  std::string name = std::exchange(wanted_, {});
  is_ready_ = nullptr;
  // Read before active_ is set below, since its being empty is what marks the first change.
  const bool first = active_.empty();

  unloading();
  App().GetWorld().UnloadScene();
  active_ = std::move(name);
  unloaded();
  App().GetWorld().ShowScene(std::move(scene));
  if (first) std::ranges::for_each(LoadTimeHooks(), [](auto hook) { hook(); });
  loaded();
}

}  // namespace engine
