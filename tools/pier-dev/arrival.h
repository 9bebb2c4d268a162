#pragma once

#include "subcommand.h"

namespace pier_dev {

/// Where and how `shot` and `play` begin.
struct Arrival {
  /// Empty for the first scene, as the game itself starts.
  std::string scene;
  /// Switches the compliance kit on, against this host.
  std::string backend;

  /// Names the options that the two share.
  void Declare(CommandLine& line, Environment& environment);
  /// Brings a new application there.
  void Enter() const;
};

}  // namespace pier_dev
