#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The cells of one row, by column name.
using CSVRow = std::map<std::string, std::string, std::less<>>;

/// A text table: a header row of column names, then rows whose first cell is their id. Hyphens separate the
/// cells. Rows and columns that begin with "#" are comments. A text that is no table is logged and has no
/// rows.
class CSV {
 public:
  /// Reads the asset `name` + ".txt", such as "text/chat1".
  explicit CSV(const std::string& name);
  /// `text` is UTF-8.
  CSV(std::string name, std::string text);

  /// Splits a text into rows of cells. Within double quotes, separators and line ends are ordinary
  /// characters,
  /// `""` and `\"` stand for a quote, and `\n` for a line feed.
  static std::vector<std::vector<std::string>> ParseCSV(std::string_view text, char separator = '-');

  /// The last row with that id, or null.
  const CSVRow* GetDataById(std::string_view id) const;
  const CSVRow* GetDataById(int id) const { return GetDataById(std::to_string(id)); }
  /// The empty text when there is no such row or column.
  std::string GetValueByIdAndName(std::string_view id, std::string_view column) const;
  std::string GetValueByIdAndName(int id, std::string_view column) const;
  /// The row at that place in file order, or null.
  const CSVRow* GetDataByLine(int index) const;
  /// The first row that has every value in the column of the same index, or null.
  const CSVRow* GetDataByNameAndValue(std::span<const std::string> columns,
                                      std::span<const std::string> values) const;
  const CSVRow* GetDataByNameAndValue(const std::string& column, const std::string& value) const;

  int Count() const { return static_cast<int>(csvLineDatas.size()); }
  const std::vector<std::string>& Headers() const { return headers; }
  const std::vector<CSVRow>& LineDatas() const { return csvLineDatas; }
  const std::map<std::string, CSVRow, std::less<>>& Datas() const { return csvDatas; }
  /// Always empty: comments are dropped while reading.
  const std::vector<std::string>& Comments() const { return comments; }
  const std::string& Content() const { return content; }
  const std::string& AssetName() const { return assetName; }

 private:
  void AddRow(const std::vector<std::string>& cells);

  std::string content;
  std::string assetName;
  std::map<std::string, CSVRow, std::less<>> csvDatas;
  std::vector<CSVRow> csvLineDatas;
  std::vector<std::string> headers;
  std::vector<std::string> comments;
};

/// A typed view of a row, which has to outlive it. Of no row, it has no columns.
class CSVLine {
 public:
  explicit CSVLine(const CSVRow* row = nullptr) : data(row) {}
  void SetData(const CSVRow* row) { data = row; }

  std::string Get(std::string_view column, std::string_view fallback) const;
  std::string GetString(std::string_view column) const { return Get(column, {}); }
  /// 0 for a cell that is no number.
  int GetInt(std::string_view column) const;
  float GetFloat(std::string_view column) const;
  /// True for "1", and for "true" in any case.
  bool GetBool(std::string_view column) const;
  std::vector<std::string> GetKeys() const;

 private:
  const CSVRow* data;
};

}  // namespace framework
