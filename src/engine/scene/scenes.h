#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/commands.h"
#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/core/signal.h"

/// Runs a function once in every application, after its first scene has loaded.
#define AFTER_FIRST_SCENE(...) AT_PROGRAM_START(::engine::AddLoadTimeHook(__VA_ARGS__))

namespace engine {

void AddLoadTimeHook(void (*hook)());

/// The list of scenes, and the change from one to the next: `Shared<Scenes>()`.
/// Naming a scene that does not exist is a SceneError.
class Scenes {
 public:
  Scenes();

  /// In build order: as world.yaml lists them, and then any others by name.
  const std::vector<std::string>& Names() const { return names_; }
  bool Exists(std::string_view name) const;

  /// Empty before the first scene.
  const std::string& ActiveName() const { return active_; }
  /// Its place in the build order, or -1.
  int ActiveIndex() const;

  /// Changes the scene at the end of this frame. The last request of a frame wins.
  void Load(std::string_view name);
  /// Lets frames go on until the scene's pictures are ready, and changes it then.
  void LoadInBackground(std::string_view name);
  /// Changes the scene here and now. For hosts and tests, between frames.
  void Open(std::string_view name);
  bool IsChanging() const { return !wanted_.empty(); }

  /// Begins to get ready what a built scene will draw, and gives a test of whether that is done.
  std::function<std::function<bool()>(Object& scene)> preload;

  /// Before the old scene's deactivate hooks.
  Signal<> unloading;
  /// Between the two scenes: the old one's hooks have all run, and none of the new one's.
  Signal<> unloaded;
  /// After the new scene's activate hooks.
  Signal<> loaded;

 private:
  void Request(std::string_view name, bool in_background);
  void ChangeIfReady();

  std::vector<std::string> names_;
  std::string active_;
  std::string wanted_;
  bool in_background_ = false;
  std::unique_ptr<Object> built_;
  std::function<bool()> is_ready_;
};

/// Opens the scene that the game begins with: the first in build order.
void OpenFirstScene();

}  // namespace engine
