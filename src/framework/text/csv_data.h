#pragma once

#include <functional>

#include "engine/core/log.h"
#include "framework/text/csv.h"

namespace framework {

/// The rows of a table, decoded into records and kept by id.
template <class Record>
class CSVData {
 public:
  /// Makes a row's record and sets its id. A row whose id stays empty is left out.
  using DecodeDataHandle = std::function<Record(const CSVLine& line, std::string& id)>;

  /// Of two rows with one id the later counts, as in the table itself, and an error is logged.
  void InitCSV(const CSV& table, const DecodeDataHandle& decode) {
    Clear();
    for (const CSVRow& row : table.LineDatas()) {
      std::string id;
      Record record = decode(CSVLine(&row), id);
      if (id.empty()) continue;
      if (HasData(id)) engine::log::Error("{}文件键值重复:{}", table.AssetName(), id);
      itemList.insert_or_assign(id, std::move(record));
    }
  }

  bool HasData(const std::string& id) const { return itemList.contains(id); }
  /// An empty record when there is none with that id.
  Record GetDataBy(const std::string& id) const { return HasData(id) ? itemList.at(id) : Record(); }
  Record GetDataByIntId(int id) const { return GetDataBy(std::to_string(id)); }
  const std::map<std::string, Record>& ItemList() const { return itemList; }
  void Clear() { itemList.clear(); }

 private:
  std::map<std::string, Record> itemList;
};

}  // namespace framework
