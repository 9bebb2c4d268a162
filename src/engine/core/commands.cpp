/*
 * Keeps the developer commands in one sorted table, to be run or listed by name.
 */
#include "engine/core/commands.h"

#include <map>

namespace engine {
namespace {

auto& Commands() {
  // Built on first use, so commands can be added during program start, whichever source file
  // starts first.
  static std::map<std::string, std::function<void()>, std::less<>> commands;
  return commands;
}

}  // namespace

void AddDeveloperCommand(std::string name, std::function<void()> command) {
  // If the name is taken, the first command stays.
  Commands().emplace(std::move(name), std::move(command));
}

bool RunDeveloperCommand(std::string_view name) {
  const auto found = Commands().find(name);
  if (found == Commands().end()) return false;
  found->second();
  return true;
}

std::vector<std::string> DeveloperCommands() {
  std::vector<std::string> names;
  for (const auto& [name, command] : Commands()) names.push_back(name);
  return names;
}

}  // namespace engine
