#pragma once

#include <memory>
#include <string>
#include <vector>

#include "subcommand.h"

namespace pier_dev {

/// Where and how `shot` and `play` begin: at the splash as the game itself starts, or in a scene as a new
/// game arrives there, with some cells of the world state set first.
struct Arrival {
  /// Empty for the first scene.
  std::string scene;
  /// Cells to set on arriving, each written like "scene95=4" or "items3=1".
  std::vector<std::string> cells;
  /// An interface panel to open once there: a child of the interface canvas, such as "bag" or "menu", or an
  /// object of the scene, such as "scene/grid".
  std::string panel;
  /// Switches the compliance kit on, against this host.
  std::string backend;
  /// One of the compliance kit's windows to open once the kit has its settings, by screen name, with ":N"
  /// for a warning's type or a toast's style; or "AntiMessageBoard" for a toast, "AntiTimeUI" for the time.
  std::string window;

  /// Names the options that the two share. --language sets the system's language, which a first start
  /// follows.
  void Declare(CommandLine& line, Environment& environment);
  /// Starts the game in a new application, and brings it there over the next frames.
  void Enter();
  /// Whether it has got there, and opened the panel and the window.
  bool HasArrived() const;

 private:
  struct Journey;
  std::shared_ptr<Journey> journey_;
};

}  // namespace pier_dev
