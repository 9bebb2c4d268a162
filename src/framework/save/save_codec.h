#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/save/save_values.h"

// A save file is the length of a text in 7-bit groups, lowest first; the text, one compact JSON object of
// texts; and zero bytes up to the next of the sizes 256, 512, 1024 and so on.

namespace framework {

/// Bytes or text that are no save. `what()` says why.
struct DamagedSave : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Bytes that are not UTF-8 become U+FFFD, so that whatever is written can be read again.
std::string ValuesToJson(const SaveValues& values);
/// The empty text and `null` hold no values. Anything but an object of texts is a DamagedSave.
SaveValues JsonToValues(std::string_view json);

/// The file that holds a text.
std::string StringToBytes(std::string_view text);
/// The text that a file holds, whatever follows it. A DamagedSave when the length does not fit the file.
std::string BytesToString(std::string_view bytes);

// The delimited form, "key#_#value#;#key#_#value#;#", which no file uses.

std::string DictionaryToString(const SaveValues& values);
/// A key that comes twice is a DamagedSave.
SaveValues StringToDictionary(std::string_view text);
/// These two log what passes through them; damaged bytes are logged and give no values.
std::string DictionaryToByte(const SaveValues& values);
SaveValues ByteToDictionary(std::string_view bytes);

}  // namespace framework
