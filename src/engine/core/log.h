#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Diagnostics, written to standard error.
namespace engine::log {

enum class Level { kInfo, kWarning, kError };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives. While anyone listens, nothing is printed.
class Listener {
 public:
  explicit Listener(std::function<void(Level, std::string_view)> hear);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  friend void Write(Level, std::string_view);
  std::function<void(Level, std::string_view)> hear_;
};

}  // namespace engine::log
