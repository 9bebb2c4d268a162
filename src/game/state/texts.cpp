/*
 * Loads the text tables, finds texts by id and checks that the translations match the English
 * table. Loading goes through ReadCSV and the CSV parser, and a language that yields no rows falls
 * back on English. The check reads the raw files with RowsWithLines instead, because its reports
 * need line numbers. CheckTextId tests single ids against sets built from the English tables.
 */
#include "game/state/texts.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/check.h"
#include "framework/text/csv.h"
#include "framework/text/language.h"

namespace state {

using namespace engine;

namespace {

constexpr int kEnglish = 1;

std::string FileOf(std::string_view table, int language) { return fmt::format("{}{}.txt", table, language); }

std::set<std::string, std::less<>> IdsOf(std::string_view table, int language) {
  std::set<std::string, std::less<>> ids;
  // The table is declared in the loop's head so that it lives as long as its rows are walked.
  for (const TextTable loaded = TextTable::Load(table, language); const auto& row : loaded.Rows())
    ids.insert(row.id);
  return ids;
}

// std::less<> lets the sets be searched with a string_view, without building a string.
struct EnglishIds {
  std::map<std::string_view, std::set<std::string, std::less<>>> of{{kChatTable, IdsOf(kChatTable, kEnglish)},
                                                                    {kUiTable, IdsOf(kUiTable, kEnglish)}};
};

/// Each row's id with the line of the file that the row begins on. A quoted cell may run over
/// several lines; `\"` within it is a quote that does not end it.
std::vector<std::pair<std::string, int>> RowsWithLines(std::string_view content) {
  std::vector<std::pair<std::string, int>> rows;
  bool quoted = false;
  int line = 1;
  for (size_t at = 0; at < content.size();) {
    // Without a further newline find gives npos, and min turns that into the end of the content.
    const size_t end = std::min(content.find('\n', at), content.size());
    const std::string_view text = content.substr(at, end - at);
    if (!quoted && !text.empty() && text != "\r") {
      // The id is what stands before the first '-': "12-Hello" gives "12". Without a '-' the whole
      // line is taken.
      rows.emplace_back(std::string(text.substr(0, text.find('-'))), line);
    }
    // Carries the quote state over to the next line. After `7-"a \" b` it is still open, as the
    // escaped quote is skipped, so the following line continues row 7 and starts no row.
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && quoted)
        ++i;
      else if (text[i] == '"')
        quoted = !quoted;
    }
    at = end + 1;
    ++line;
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the header
  return rows;
}

/// Every language has the rows that English has: the same ids, each once, in the same order.
void CheckTables(Reader& reader) {
  const Assets& assets = Shared<Assets>();
  for (const std::string_view table : {kChatTable, kUiTable}) {
    const auto english = RowsWithLines(assets.Read(FileOf(table, kEnglish)));
    // English is compared with itself too, which brings out an id that it gives twice.
    for (int language = 0; language < framework::kLanguageCount; ++language) {
      const std::string file = FileOf(table, language);
      if (!assets.Has(file)) {
        // The missing file has no line to point at, so the fault is laid to the English one.
        reader.faults.push_back(
            {assets.PathOf(FileOf(table, kEnglish)), 1, fmt::format("has no translation {}", file)});
        continue;
      }
      const auto report = [&](int line, std::string_view what) {
        reader.faults.push_back({assets.PathOf(file), line, std::string(what)});
      };
      const auto rows = RowsWithLines(assets.Read(file));
      // The keys are views into `english`, which has to outlive this map. Of a repeated id the
      // first place is kept.
      std::map<std::string_view, int> wanted;
      for (int i = 0; i < std::ssize(english); ++i) wanted.emplace(english[i].first, i);
      std::set<std::string_view> seen;
      const std::pair<std::string, int>* before = nullptr;  // the last row in its English place
      for (const auto& row : rows) {
        const auto& [id, line] = row;
        const auto place = wanted.find(id);
        if (place == wanted.end()) {
          report(line, fmt::format("\"{}\" is not in the English table", id));
        } else if (!seen.insert(id).second) {
          report(line, fmt::format("\"{}\" is given twice", id));
        } else {
          // Each row is compared only with the last accepted one. With a, b, c in English and a,
          // c, b here, c passes at place 2, then b at place 1 is reported as coming before c.
          if (before && place->second < wanted.at(before->first)) {
            report(line, fmt::format("\"{}\" comes before \"{}\" in English", id, before->first));
          }
          before = &row;
        }
      }
      const int end_line = rows.empty() ? 1 : rows.back().second;
      for (const auto& [id, line] : english) {
        if (!seen.contains(id)) report(end_line, fmt::format("\"{}\" is missing", id));
      }
    }
  }
}

ASSET_CHECK(CheckTables);

// Takes forward and reverse iterators alike, so First and Last differ only in which of several
// rows with the same id they find.
std::string FindIn(auto first, auto last, std::string_view id, std::string_view otherwise) {
  const auto row = std::ranges::find(first, last, id, &TextTable::Row::id);
  return row == last ? std::string(otherwise) : row->text;
}

}  // namespace

TextTable TextTable::Load(std::string_view table, int language) {
  TextTable loaded;
  ReadCSV(fmt::format("{}{}", table, language), [&](const framework::CSV& csv) {
    framework::CSVLine line;
    for (const auto& row : csv.LineDatas()) {
      line.SetData(&row);
      loaded.rows_.push_back({line.GetString("id"), line.GetString("text")});
    }
  });
  // The English load never falls back again, so this recurses once at most; if English is empty
  // too, the table stays empty.
  return loaded.rows_.empty() && language != kEnglish ? Load(table, kEnglish) : loaded;
}

std::string TextTable::First(std::string_view id, std::string_view otherwise) const {
  return FindIn(rows_.begin(), rows_.end(), id, otherwise);
}

std::string TextTable::Last(std::string_view id, std::string_view otherwise) const {
  return FindIn(rows_.rbegin(), rows_.rend(), id, otherwise);
}

void ReadCSV(const std::string& path, const std::function<void(const framework::CSV&)>& callback) {
  const std::string file = path + ".txt";
  // The callback is not called for a missing file, which leaves the table in Load empty and so
  // leads to the English one.
  if (!Shared<Assets>().Has(file)) return log::Error("csv文件不存在：{}", path);
  callback(framework::CSV(path, Shared<Assets>().Read(file)));
}

void CheckTextId(std::string_view table, std::string_view id) {
  // An empty id passes as no text at all. The table has to be one of the two that EnglishIds
  // holds, as `at` throws for another name.
  if (!id.empty() && !Shared<EnglishIds>().of.at(table).contains(id)) {
    throw SceneError("{} has no text \"{}\"", table, id);
  }
}

}  // namespace state
