// Save files come from disk, where anything may be written. Reading must either give values or report a
// damaged save, and whatever it gives must survive being written and read again unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/save/save_codec.h"

using namespace framework;

namespace {

void Roundtrip(const SaveValues& values) {
  if (JsonToValues(BytesToString(StringToBytes(ValuesToJson(values)))).Entries() != values.Entries())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    Roundtrip(JsonToValues(BytesToString(bytes)));
  } catch (const DamagedSave&) {
  }
  try {
    Roundtrip(JsonToValues(bytes));
  } catch (const DamagedSave&) {
  }
  try {
    // The delimited form has no escapes, so only texts without its marks can come back unchanged.
    const SaveValues values = StringToDictionary(bytes);
    const bool plain = std::ranges::none_of(values.Entries(), [](const auto& entry) {
      return (entry.first + entry.second).find_first_of("#_;") != std::string::npos;
    });
    if (plain && StringToDictionary(DictionaryToString(values)).Entries() != values.Entries()) std::abort();
  } catch (const DamagedSave&) {
  }
  return 0;
}
