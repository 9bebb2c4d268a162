#include "game/state/texts.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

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
  for (const TextTable loaded = TextTable::Load(table, language); const auto& row : loaded.Rows())
    ids.insert(row.id);
  return ids;
}

struct EnglishIds {
  std::map<std::string_view, std::set<std::string, std::less<>>> of{{kChatTable, IdsOf(kChatTable, kEnglish)},
                                                                    {kUiTable, IdsOf(kUiTable, kEnglish)}};
};

/// Every language has the ids that English has, each once.
void CheckTables(Reader& reader) {
  const Assets& assets = Shared<Assets>();
  for (const std::string_view table : {kChatTable, kUiTable}) {
    for (int language = 0; language < framework::kLanguageCount; ++language) {
      if (!assets.Has(FileOf(table, language))) continue;
      const auto report = [&](std::string_view id, std::string_view what) {
        reader.faults.push_back(
            {assets.PathOf(FileOf(table, language)), 1, fmt::format("\"{}\" {}", id, what)});
      };
      auto expected = Shared<EnglishIds>().of.at(table);
      for (const TextTable loaded = TextTable::Load(table, language); const auto& row : loaded.Rows()) {
        if (expected.erase(row.id) == 0) report(row.id, "is given twice, or is not in the English table");
      }
      for (const std::string& id : expected) report(id, "is missing");
    }
  }
}

ASSET_CHECK(CheckTables);

std::string FindIn(auto&& rows, std::string_view id, std::string_view otherwise) {
  const auto row = std::ranges::find(rows, id, &TextTable::Row::id);
  return row == rows.end() ? std::string(otherwise) : row->text;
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
  return loaded.rows_.empty() && language != kEnglish ? Load(table, kEnglish) : loaded;
}

std::string TextTable::First(std::string_view id, std::string_view otherwise) const {
  return FindIn(rows_, id, otherwise);
}

std::string TextTable::Last(std::string_view id, std::string_view otherwise) const {
  return FindIn(std::views::reverse(rows_), id, otherwise);
}

void ReadCSV(const std::string& path, const std::function<void(const framework::CSV&)>& callback) {
  const std::string file = path + ".txt";
  if (!Shared<Assets>().Has(file)) return log::Error("csv文件不存在：{}", path);
  callback(framework::CSV(path, Shared<Assets>().Read(file)));
}

void CheckTextId(std::string_view table, std::string_view id) {
  if (!id.empty() && !Shared<EnglishIds>().of.at(table).contains(id)) {
    throw SceneError("{} has no text \"{}\"", table, id);
  }
}

}  // namespace state
