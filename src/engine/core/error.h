#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// A mistake in scene data: an empty link, a missing child, a cell out of range. The engine catches it
/// where it called the hook or resumed the routine, logs it, drops that step and goes on.
class SceneError : public std::runtime_error {
 public:
  template <class... Args>
  explicit SceneError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace engine
