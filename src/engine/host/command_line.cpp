/*
 * Builds a CLI11 parser whose options write straight into the caller's variables. They are written
 * when Parse runs, so the variables, and the Environment given to AddFolders, must live until
 * then. A subcommand is a CommandLine of its own that shares ownership of the whole parser.
 */
#include "engine/host/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace engine {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app_(std::make_shared<CLI::App>(description, program)) {
  // Subcommands take this setting over when they are made, so it must come before them.
  app_->fallthrough();
}

template <class T>
void CommandLine::Add(const std::string& name, T& value, const std::string& help) {
  if constexpr (std::same_as<T, bool>) {
    app_->add_flag(name, value, help);
  } else {
    const bool positional = !name.starts_with('-');
    CLI::Option* option = app_->add_option(name, value, help)->required(positional);
    // One value for each use, so that a repeatable option does not swallow a positional argument
    // after it.
    if (!positional) option->allow_extra_args(false);
  }
}

// The template's body is seen only here, so a further type needs its own line to link.
template void CommandLine::Add(const std::string&, std::string&, const std::string&);
template void CommandLine::Add(const std::string&, int&, const std::string&);
template void CommandLine::Add(const std::string&, std::uint32_t&, const std::string&);
template void CommandLine::Add(const std::string&, float&, const std::string&);
template void CommandLine::Add(const std::string&, bool&, const std::string&);
template void CommandLine::Add(const std::string&, std::vector<std::string>&, const std::string&);

void CommandLine::AddChoice(const std::string& name, std::span<const std::string> choices,
                            std::function<void(int)> choose, const std::string& help) {
  std::vector<std::string> allowed(choices.begin(), choices.end());
  // Unnamed enumerators cannot be chosen, but `choices` keeps their gaps, so a position in it is
  // still the enumerator: in {a, "", b}, b gives 2.
  std::erase(allowed, "");
  const auto take = [choices, choose = std::move(choose)](const std::string& choice) {
    choose(static_cast<int>(std::ranges::find(choices, choice) - choices.begin()));
  };
  app_->add_option_function<std::string>(name, take, help)->check(CLI::IsMember(allowed));
}

void CommandLine::AddFolders(Environment& environment) {
  Add("--data-dir", environment.data_folder, "Where saves and preferences are kept");
  const auto move_assets = [&folders = environment.asset_folders](const std::vector<std::string>& given) {
    // The last folder gives way to the given ones, so the list must not be empty.
    folders.pop_back();
    folders.insert(folders.end(), given.begin(), given.end());
  };
  app_->add_option_function<std::vector<std::string>>(
          "--assets", move_assets, "A folder to use in place of assets/; if several, later ones win")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
}

CommandLine CommandLine::AddSubcommand(const std::string& name, const std::string& description) {
  app_->require_subcommand(1);
  return CommandLine({app_, app_->add_subcommand(name, description)});
}

bool CommandLine::WasGiven() const { return app_->parsed(); }

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    app_->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Help exits with 0; CLI11's various error codes all become 2.
    return app_->exit(error) == 0 ? 0 : 2;
  }
}

}  // namespace engine
