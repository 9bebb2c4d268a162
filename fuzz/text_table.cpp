// Text tables are edited by hand and by translators. Any text must give a table, perhaps empty, whose
// lookups answer for every id and column it names.
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "framework/text/csv.h"

using namespace framework;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::log::Listener quiet([](engine::log::Level, std::string_view) {});
  const CSV table("fuzz", std::string(reinterpret_cast<const char*>(data), size));
  for (int line = 0; line < table.Count(); ++line) {
    const CSVRow* row = table.GetDataByLine(line);
    for (const auto& [column, cell] : *row) {
      CSVLine typed(row);
      (void)typed.GetInt(column);
      (void)typed.GetFloat(column);
      (void)typed.GetBool(column);
      const auto id = row->find(table.Headers().empty() ? std::string() : table.Headers().front());
      if (id != row->end()) (void)table.GetValueByIdAndName(id->second, column);
      (void)table.GetDataByNameAndValue(column, cell);
    }
  }
  (void)CSV::ParseCSV(table.Content(), ',');
  return 0;
}
