#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
/// Evaluates an expression while the program starts.
#define AT_PROGRAM_START(...) \
  [[maybe_unused]] static const bool ENGINE_JOIN(kRanAtLine, __LINE__) = ((__VA_ARGS__), true)

/// Offers a function to `pier-dev run` and to the prompt of `pier-dev play`.
#define DEVELOPER_COMMAND(name, ...) AT_PROGRAM_START(::engine::AddDeveloperCommand(name, __VA_ARGS__))

namespace engine {

void AddDeveloperCommand(std::string name, std::function<void()> command);

/// False when there is no such command.
bool RunDeveloperCommand(std::string_view name);

/// All the names, sorted.
std::vector<std::string> DeveloperCommands();

}  // namespace engine
