/*
 * Expands numbered slots in one pass from left to right. Inserted values are not scanned again, so
 * braces within them stay as they are.
 */
#include "compliance/rules/format.h"

namespace compliance {

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
  std::string filled;
  for (std::string_view rest = pattern; !rest.empty();) {
    if (rest[0] != '{' && rest[0] != '}') {
      filled += rest[0];
      rest.remove_prefix(1);
    } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
      filled += rest[0];
      rest.remove_prefix(2);
    } else {
      const bool is_slot = rest.size() >= 3 && rest[0] == '{' && rest[2] == '}';
      // A stray brace gets the index values.size(), and a character below '0' wraps to a huge one,
      // so a single test refuses both. "{1}" with one value fails likewise.
      const size_t index = is_slot ? static_cast<size_t>(rest[1] - '0') : values.size();
      if (index >= values.size()) return pattern;
      filled += values[index];
      rest.remove_prefix(3);
    }
  }
  return filled;
}

}  // namespace compliance
