/*
 * Hands each line to the living listeners, or to a coloured console on standard error when there
 * are none. Listeners enter and leave the shared list by themselves.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace engine::log {
namespace {

std::vector<Listener*> listeners;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger made("pier", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%^%l%$: %v");
    return made;
  }();
  return console;
}

spdlog::level::level_enum ToLibrary(Level level) {
  // Indexed by Level, so both must keep the same order.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (listeners.empty()) Console().log(ToLibrary(level), line);
  // A listener must not create or destroy listeners while it hears a line, since that changes the
  // list being walked.
  for (const Listener* listener : listeners) listener->hear_(level, line);
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
  listeners.push_back(this);
}

Listener::~Listener() { std::erase(listeners, this); }

}  // namespace engine::log
