#pragma once

#include <string>
#include <vector>

namespace compliance {

/// Fills "{0}" to "{9}" in a text from the back end; a doubled brace stands for one. A text with any other
/// brace in it comes back as it is.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);

inline const char* FlagToText(bool flag) { return flag ? "True" : "False"; }

}  // namespace compliance
