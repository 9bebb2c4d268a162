#pragma once

#include <string_view>

#include "engine/core/environment.h"

namespace engine {

/// The environment of this machine and its user: their language, their data folder, fresh chance, and the
/// assets that lie beside the program.
Environment SystemEnvironment();

/// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine
