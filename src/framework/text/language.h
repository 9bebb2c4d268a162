#pragma once

#include <functional>

#include "engine/core/shared.h"

namespace framework {

/// The numbers are stored in saves, and end the names of the text tables.
enum class LanguageId {
  ChineseSimplified,
  English,
  German,
  Russian,
  French,
  ChineseTraditional,
  Japanese,
  Spanish,
  Korean,
};

inline constexpr int kLanguageCount = 9;

/// How the framework learns the language that the game is in. The game sets
/// `Shared<LanguageSource>().current`.
struct LanguageSource {
  std::function<LanguageId()> current = [] { return LanguageId::ChineseSimplified; };
};

inline LanguageId CurrentLanguage() { return engine::Shared<LanguageSource>().current(); }

}  // namespace framework
