/*
 * Covers the text tables, whose cells are separated by hyphens: splitting text into rows, keeping
 * data rows under a header, finding them by id or position, and reading cells as types. The header
 * decides the columns, and each later row is cut or filled to fit it. A last test feeds in random
 * text to check that this shape holds.
 */
#include <random>

#include "framework/text/csv_data.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using namespace testing;
using Rows = std::vector<std::vector<std::string>>;

TEST(TextTable, SplitsRowsAndCells) {
  // Blank rows vanish and spaces stay. An empty cell counts in the middle of a row but not after a
  // last hyphen. Quotes may open inside a cell, and an unclosed one runs to the end of the text.
  // \n becomes a line break only within quotes, and \t stays as written.
  const std::pair<std::string, Rows> cases[] = {
      {"id-text\r\n\r\n1- hello ", {{"id", "text"}, {"1", " hello "}}},
      {"a--b\na-b-", {{"a", "", "b"}, {"a", "b"}}},
      {"\"a-b\r\nc\"-d", {{"a-b\r\nc", "d"}}},
      {R"("say ""hi"" \"now\"\n\t")", {{"say \"hi\" \"now\"\n\\t"}}},
      {R"(a"b-c"d\n)", {{"ab-c", "d\\n"}}},
      {R"(""-"open)", {{"", "open"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::ParseCSV(text), rows) << text;
}

TEST(TextTable, KeepsDataRowsByIdAndInOrder) {
  testing_support::Stage stage;
  // A # drops a whole column in the header and a whole row at its start; the row with an empty id
  // goes too. The cell "extra" lies beyond the header and is cut, and row 8 gets an empty text.
  stage.Put("text/sample.txt", "\uFEFFid-#note-text\n#1-a-b\n\"\"\n7-x-first-extra\n8\n7-y-second");
  const CSV table("text/sample");
  EXPECT_THAT(table.LineDatas(),
              ElementsAre(CSVRow{{"id", "7"}, {"text", "first"}}, CSVRow{{"id", "8"}, {"text", ""}},
                          CSVRow{{"id", "7"}, {"text", "second"}}));
  // Id 7 occurs twice: both rows stay in the list, but a lookup by id finds the later one. Line
  // numbers count kept rows from 0, so 3 is past the end.
  EXPECT_EQ(table.GetValueByIdAndName(7, "text"), "second");
  EXPECT_EQ(table.GetValueByIdAndName(9, "text"), "");
  EXPECT_EQ(table.GetDataByNameAndValue("text", "second"), table.GetDataByLine(2));
  EXPECT_EQ(table.GetDataByLine(3), nullptr);

  CSVData<std::string> texts;
  // The callback hands the key back through id and the value as its result. A repeated key is
  // logged, and the later value wins.
  texts.InitCSV(table, [](const CSVLine& line, std::string& id) {
    id = line.GetString("id");
    return line.GetString("text");
  });
  EXPECT_EQ(texts.GetDataByIntId(7), "second");
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("sample文件键值重复:7"));
}

TEST(TextTable, ReadsTypedCells) {
  const CSVRow row{{"count", "12"}, {"speed", "1.5"}, {"on", "TRUE"}, {"one", "1"}, {"word", "yes"}};
  const CSVLine line(&row);
  EXPECT_EQ(line.GetInt("count"), 12);
  EXPECT_EQ(line.GetFloat("speed"), 1.5f);
  // Upper case and "1" count as true; any other word, like an absent column, reads as false.
  EXPECT_TRUE(line.GetBool("on") && line.GetBool("one"));
  EXPECT_FALSE(line.GetBool("word") || line.GetBool("absent"));
  EXPECT_EQ(line.Get("absent", "fallback"), "fallback");
}

TEST(TextTable, ATextThatIsNoTableIsLoggedAndHasNoRows) {
  testing_support::Stage stage;
  // The last text does have a data row, but its header consists of a single cell.
  for (const char* text : {"", "a-", "\uFEFF", "\n\n\n", "one\n1-2"}) {
    EXPECT_EQ(CSV("bad", text).Count(), 0) << text;
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("bad"))) << text;
  }
}

TEST(TextTable, EveryRowOfAnyTextHasTheColumnsOfTheHeader) {
  constexpr std::string_view kTroublesome = "\"\"\\n-#\r\na\xEF";
  // The fixed seed yields the same texts on every run, so a failing round can be repeated. They
  // grow from 0 to 23 characters and start over; \xEF is the first byte of a byte order mark
  // without the rest.
  std::mt19937 chance(1);
  for (int round = 0; round < 2000; ++round) {
    std::string text = "id-text\n";
    for (int i = 0; i < round % 24; ++i) text += kTroublesome[chance() % kTroublesome.size()];
    const CSV table("noise", text);
    ASSERT_THAT(table.LineDatas(), Each(ElementsAre(Key("id"), Key("text")))) << text;
  }
}

}  // namespace
}  // namespace framework
