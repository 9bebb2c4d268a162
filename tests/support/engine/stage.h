#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace testing_support {

/// An application without a window, in a data folder of its own, with the game's and the tests' assets.
/// An error in the log that the test did not take fails it.
class Stage {
 public:
  /// `adjust` may change the environment before the application starts.
  explicit Stage(const std::function<void(engine::Environment&)>& adjust = {});
  ~Stage();

  /// Adds an asset from memory.
  void Put(const std::string& name, std::string content);
  /// Opens a scene that is written out here.
  void Open(std::string yaml);

  /// Runs frames, each of the given length: a slow machine's are longer than a sixtieth of a second.
  void Frames(int count = 1, float seconds = engine::kFixedStep);
  void Run(float seconds);
  /// Runs frames until the condition holds; false if it has not within the time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  /// An object of the scene, or else a persistent one, by its path from the top; hidden or not.
  engine::Object& operator[](std::string_view path);

  /// Quits in good order, and starts anew in the same data folder with no scene.
  void Restart();
  /// Where the game keeps its saves and preferences.
  const std::string& DataFolder() const { return folder_; }

  /// The errors logged so far, which then count as expected.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  /// Every line logged so far, of any level.
  const std::vector<std::string>& Log() const { return lines_; }

 private:
  std::string folder_;
  engine::Environment environment_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  engine::log::Listener listener_;
  int scenes_opened_ = 0;
  std::optional<engine::Application> application_;
};

/// How many of an object's children are shown.
inline int ShownChildren(const engine::Object& parent) {
  int shown = 0;
  for (const engine::Object& child : parent.Children()) shown += child.IsShown();
  return shown;
}

}  // namespace testing_support
