#pragma once

#include <string>
#include <string_view>

// Numbers as saves and text tables spell them, the same in every locale.

namespace framework {

/// At most seven significant digits, with a point: "1.5", "-12.25", "1E+07".
std::string FloatToText(float value);

/// 0 unless the whole text, apart from blanks around it, is a number that fits.
int TextToInt(std::string_view text);
/// The same. The decimal separator may be a point or a comma.
float TextToFloat(std::string_view text);

}  // namespace framework
