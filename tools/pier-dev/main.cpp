/*
 * Collects the subcommands that other files register, lets each declare its options, and runs the
 * one that the command line names. They share one environment, which points at a temporary data
 * folder unless an option changes it.
 */
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/host/system.h"
#include "subcommand.h"

namespace pier_dev {
namespace {

struct Entry {
  std::string description;
  std::unique_ptr<Subcommand> subcommand;
};

std::map<std::string, Entry>& Subcommands() {
  // Built on the first call, so AddSubcommand works however early another file registers.
  static std::map<std::string, Entry> subcommands;
  return subcommands;
}

/// A data folder for one run, so that the player's saves are never touched unasked.
struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp writes the name it chose over the X's, so path then names the real folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "pier-dev-XXXXXX";
};

int Main(int argc, char** argv) {
  // Declared first, so the folder is removed last, also when an exception leaves Main.
  const ScratchFolder scratch;
  Environment environment = SystemEnvironment();
  environment.data_folder = scratch.path;
  environment.developing = true;

  CommandLine line("pier-dev", "The tools for working on Lantern Pier.");
  line.AddFolders(environment);
  std::vector<std::pair<CommandLine, Subcommand*>> choices;
  for (const auto& [name, entry] : Subcommands()) {
    choices.emplace_back(line.AddSubcommand(name, entry.description), entry.subcommand.get());
    entry.subcommand->Declare(choices.back().first, environment);
  }
  if (const auto status = line.Parse(argc, argv)) return *status;

  for (const auto& [choice, subcommand] : choices) {
    if (choice.WasGiven()) return subcommand->Run(environment);
  }
  // No subcommand was given.
  return 2;
}

}  // namespace

void AddSubcommand(const std::string& name, std::string description, std::unique_ptr<Subcommand> subcommand) {
  // A second registration under the same name replaces the first.
  Subcommands()[name] = {std::move(description), std::move(subcommand)};
}

}  // namespace pier_dev

int main(int argc, char** argv) try {
  return pier_dev::Main(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
