#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/environment.h"
#include "engine/core/names.h"

namespace CLI {
class App;
}

namespace engine {

/// The options of a program or a subcommand. CLI11 does the work; it is slow to compile, so only one file
/// includes it. A name without dashes is a positional argument, which must be given.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);

  /// T is std::string, int, std::uint32_t, float, bool (a flag) or std::vector<std::string> (repeatable).
  template <class T>
  void Add(const std::string& name, T& value, const std::string& help);

  /// Takes an enumerator, as scene files spell it.
  template <class Enum>
  void AddChoice(const std::string& name, Enum& value, const std::string& help) {
    AddChoice(
        name, EnumNames<Enum>(), [&value](int index) { value = static_cast<Enum>(index); }, help);
  }

  /// Adds --data-dir and --assets.
  void AddFolders(Environment& environment);

  /// Exactly one subcommand must then be given. It accepts this line's options too.
  CommandLine AddSubcommand(const std::string& name, const std::string& description);
  bool WasGiven() const;

  /// Gives an exit status if the program should end here, having printed the help or a mistake.
  std::optional<int> Parse(int argc, char** argv);

 private:
  explicit CommandLine(std::shared_ptr<CLI::App> app) : app_(std::move(app)) {}
  void AddChoice(const std::string& name, std::span<const std::string> choices,
                 std::function<void(int)> choose, const std::string& help);

  std::shared_ptr<CLI::App> app_;
};

}  // namespace engine
