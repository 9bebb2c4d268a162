#pragma once

#include <string_view>

namespace pier_dev {

/// Runs a developer command. If there is none of that name, logs an error that lists them all.
void RunCommand(std::string_view name);

}  // namespace pier_dev
