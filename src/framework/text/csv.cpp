#include "framework/text/csv.h"

#include <algorithm>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "framework/base/number_text.h"

namespace framework {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Two columns of one letter, and the separator between them.
constexpr size_t kShortestTable = 3;

bool IsComment(std::string_view cell) { return cell.starts_with('#'); }

/// Takes a prefix off the text if it is there.
bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

char TakeOne(std::string_view& text) { return std::exchange(text, text.substr(1)).front(); }

/// Reads on from an opening quote. Says whether the closing one came before the end of the text.
bool TakeQuoted(std::string_view& text, std::string& cell) {
  while (!text.empty()) {
    if (Skip(text, R"("")") || Skip(text, R"(\")")) {
      cell += '"';
    } else if (Skip(text, R"(\n)")) {
      cell += '\n';
    } else if (Skip(text, "\"")) {
      return true;
    } else {
      cell += TakeOne(text);
    }
  }
  return false;
}

}  // namespace

std::vector<std::vector<std::string>> CSV::ParseCSV(std::string_view text, char separator) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  const auto end_cell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto end_row = [&] {
    if (!cell.empty()) end_cell();
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };

  while (!text.empty()) {
    const char next = TakeOne(text);
    if (next == '\r' || next == '\n') {
      end_row();
    } else if (next == separator) {
      end_cell();
    } else if (next != '"') {
      cell += next;
    } else if (TakeQuoted(text, cell)) {
      end_cell();
      Skip(text, {&separator, 1});
    }
  }
  end_row();
  return rows;
}

CSV::CSV(const std::string& name)
    : CSV(name.substr(name.rfind('/') + 1), engine::Shared<engine::Assets>().Read(name + ".txt")) {}

CSV::CSV(std::string name, std::string text) : content(std::move(text)), assetName(std::move(name)) {
  std::string_view table = content;
  if (table.size() < kShortestTable) {
    engine::log::Error("【CSV信息】表结构错误:{}", assetName);
    return;
  }
  if (Skip(table, kByteOrderMark))
    engine::log::Info("【CSV信息】文件{0}含有BOM文件头，已自动去除！", assetName);

  const auto rows = ParseCSV(table);
  if (!rows.empty()) headers = rows.front();
  if (headers.size() < 2) {
    engine::log::Error("【CSV错误】{0}不是正确的csv文件！CSV文件必须包含至少两列！", assetName);
    return;
  }
  for (const auto& cells : std::span(rows).subspan(1)) {
    const bool is_blank = cells.size() == 1 && cells.front().empty();
    if (!is_blank && !IsComment(cells.front())) AddRow(cells);
  }
}

void CSV::AddRow(const std::vector<std::string>& cells) {
  CSVRow& row = csvLineDatas.emplace_back();
  for (size_t i = 0; i < headers.size(); ++i) {
    if (!IsComment(headers[i])) row[headers[i]] = i < cells.size() ? cells[i] : std::string();
  }
  csvDatas[cells.front()] = row;
}

const CSVRow* CSV::GetDataById(std::string_view id) const {
  const auto found = csvDatas.find(id);
  return found == csvDatas.end() ? nullptr : &found->second;
}

std::string CSV::GetValueByIdAndName(std::string_view id, std::string_view column) const {
  return CSVLine(GetDataById(id)).GetString(column);
}

std::string CSV::GetValueByIdAndName(int id, std::string_view column) const {
  return CSVLine(GetDataById(id)).GetString(column);
}

const CSVRow* CSV::GetDataByLine(int index) const {
  return index >= 0 && index < Count() ? &csvLineDatas[index] : nullptr;
}

const CSVRow* CSV::GetDataByNameAndValue(std::span<const std::string> columns,
                                         std::span<const std::string> values) const {
  const auto found = std::ranges::find_if(csvLineDatas, [&](const CSVRow& row) {
    return std::ranges::equal(columns, values, [&](const std::string& column, const std::string& value) {
      return row.contains(column) && row.at(column) == value;
    });
  });
  return found == csvLineDatas.end() ? nullptr : &*found;
}

const CSVRow* CSV::GetDataByNameAndValue(const std::string& column, const std::string& value) const {
  return GetDataByNameAndValue(std::span(&column, 1), std::span(&value, 1));
}

std::string CSVLine::Get(std::string_view column, std::string_view fallback) const {
  if (data) {
    if (const auto found = data->find(column); found != data->end()) return found->second;
  }
  return std::string(fallback);
}

int CSVLine::GetInt(std::string_view column) const { return TextToInt(GetString(column)); }

float CSVLine::GetFloat(std::string_view column) const { return TextToFloat(GetString(column)); }

bool CSVLine::GetBool(std::string_view column) const {
  const std::string cell = GetString(column);
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return cell == "1" || std::ranges::equal(cell, std::string_view("true"), {}, lower);
}

std::vector<std::string> CSVLine::GetKeys() const {
  std::vector<std::string> keys;
  if (data) {
    for (const auto& [column, cell] : *data) keys.push_back(column);
  }
  return keys;
}

}  // namespace framework
