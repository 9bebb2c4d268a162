#pragma once

#include <memory>

#include "engine/core/commands.h"
#include "engine/core/log.h"
#include "engine/host/command_line.h"

/// Adds a Subcommand to pier-dev. Each has a file of its own, which ends with this.
#define SUBCOMMAND(Type, name, description) \
  AT_PROGRAM_START(::pier_dev::AddSubcommand(name, description, std::make_unique<Type>()))

namespace pier_dev {

using namespace engine;

class Subcommand {
 public:
  virtual ~Subcommand() = default;

  /// Names its options. They may write straight into the environment that Run will get.
  virtual void Declare(CommandLine&, Environment&) {}
  /// Gives the exit status. An exception is printed, and counts as 1.
  virtual int Run(const Environment& environment) = 0;
};

void AddSubcommand(const std::string& name, std::string description, std::unique_ptr<Subcommand> subcommand);

/// Prints the log while it lives, and turns any error in it into a failure.
class LogVerdict {
 public:
  int ExitStatus() const { return failed_ ? 1 : 0; }

 private:
  bool failed_ = false;
  log::Listener listener_{[this](log::Level level, std::string_view line) {
    failed_ |= level == log::Level::kError;
    fmt::print(stderr, "{}\n", line);
  }};
};

}  // namespace pier_dev
