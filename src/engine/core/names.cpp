/*
 * Cuts bare names out of compiler signatures and stringified macro arguments.
 */
#include "engine/core/names.h"

#include <cctype>

namespace engine::detail {
namespace {

// Without a separator, npos + 1 wraps to 0 and the whole text is kept.
std::string_view LastWord(std::string_view text) { return text.substr(text.find_last_of(" :&)") + 1); }

}  // namespace

std::string_view LastNameIn(std::string_view signature) {
  // Drops the closing bracket.
  signature.remove_suffix(1);
  const std::string_view name = LastWord(signature);
  return name.empty() || std::isdigit(name.front()) ? "" : name;
}

std::string_view TakeName(std::string_view& names) {
  const std::string_view first = names.substr(0, names.find(','));
  // The last name has no comma after it, so the removal is capped at what is left.
  names.remove_prefix(std::min(first.size() + 1, names.size()));
  return LastWord(first);
}

std::string SpellEnumerator(std::string_view name) {
  if (name.size() < 2 || name[0] != 'k' || !std::isupper(name[1])) return std::string(name);
  return static_cast<char>(std::tolower(name[1])) + std::string(name.substr(2));
}

}  // namespace engine::detail
