/*
 * Checks, without any service, how Protect swaps placeholders and glossary terms for marks and how
 * GetMergeResult puts them back. RoundTrip joins the two steps, with a given translation in place
 * of the service's reply. Faults in a reply are logged rather than thrown, so those tests read
 * them from the Stage.
 */
#include <map>

#include "support/engine/stage.h"
#include "translate/translate_item.h"

namespace translate {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing_support::Stage;

// A term's mark carries its place in this list, counted from 1: 灯 becomes .{3}. The translation of
// 灯 looks like marks itself, and the empty term must match nothing.
const Glossary kGlossary{{"魔王", "Demon Lord"}, {"1", "one"}, {"灯", "{0} lamp .{1}"}, {"", "nothing"}};

/// Protects a text and merges what a service made of it; with no `translation`, the service changed nothing.
Trans_Result RoundTrip(std::string text, const std::optional<std::string>& translation = {}) {
  // Protect rewrites the text in place, so it has to run before the text is copied into the item.
  Placeholders placeholders = Protect(text, kGlossary);
  const TranslateItem item{.trans_result = {{text, translation.value_or(text)}},
                           .unUnTranslateData = std::move(placeholders),
                           .checkTranslates = std::make_shared<Glossary>(kGlossary)};
  return item.GetMergeResult();
}

TEST(Protection, MarksPlaceholdersAndTerms) {
  // Every placeholder is marked {0} and told apart by order alone. It ends at the first closing
  // brace, so "{c{d}}" leaves one brace over, and it does not span a line break.
  const struct {
    std::string text, marked;
    Placeholders placeholders;
  } kCases[] = {
      {"", "", {}},
      {"你好{name}，<color=red>勇者</color>",
       "你好{0}，{0}勇者{0}",
       {{0, "{name}"}, {1, "<color=red>"}, {2, "</color>"}}},
      {"魔王1魔王<魔王>", ".{1}.{2}.{1}{0}", {{0, "<魔王>"}}},
      {"{a\nb} < {c{d}}", "{a\nb} < {0}}", {{0, "{c{d}"}}},
      {"{0}", "{0}", {{1, "{0}"}}},
  };
  for (auto [text, marked, placeholders] : kCases) {
    EXPECT_EQ(Protect(text, kGlossary), placeholders) << marked;
    EXPECT_EQ(text, marked);
  }
}

TEST(Merge, RestoresAndNeverTakesWhatItRestoredForAMark) {
  const Stage stage;
  // A term's mark still counts when the service adds a space after the dot or turns the dot into
  // one. For 灯{n}, ".{3}: {0}" gives "{0} lamp .{1}: {n}": the restored {0} and .{1} are not
  // filled again.
  const struct {
    std::string text, translation, merged;
  } kCases[] = {
      {"你好{name}，<b>勇者</b>", "Hello {0}, {0}hero{0}", "Hello {name}, <b>hero</b>"},
      {"魔王魔王魔王", ".{1}|. {1}| {1}", "Demon Lord|Demon Lord|Demon Lord"},
      {"魔王有 {1} 个", ".{1} has {0} left", "Demon Lord has {1} left"},
      {"灯{n}", ".{3}: {0}", "{0} lamp .{1}: {n}"},
      {"<color={0}>红</color>", "{0}red{0}", "<color={0}>red</color>"},
      {"{a}{0}", "{0} and {0}", "{a} and {0}"},
  };
  for (const auto& [text, translation, merged] : kCases) EXPECT_EQ(RoundTrip(text, translation).dst, merged);
  EXPECT_EQ(RoundTrip("<b>{a}</b>好", "{0}{0}{0}good").src, "<b>{a}</b>好");
}

TEST(Merge, ReportsMarksThatWereLostOrMangled) {
  Stage stage;
  // Two tags but one mark: <b> takes it, and </b>, at index 1, is reported and left out.
  EXPECT_EQ(RoundTrip("<b>好</b>", "{0}good").dst, "<b>good");
  EXPECT_EQ(RoundTrip("魔王", "({1})").dst, "({1})");
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("未找到匹配项：{0}good \nfind：\\{0\\},\nindex：1 to：</b>",
                                              "解析可能存在错误：.{1}  ====>  ({1})"));
}

TEST(Merge, CopesWithVeryLongTexts) {
  const Stage stage;
  const std::string filler(100'000, 'x');
  std::string tags;
  while (tags.size() < filler.size()) tags += "<b>";
  // One huge placeholder, two texts whose openers never close, and 33,334 short tags.
  for (const std::string& text : {'{' + filler + '}', '<' + filler, std::string(100'000, '{'), tags}) {
    EXPECT_TRUE(RoundTrip(text).dst == text);
  }
  EXPECT_EQ(TranslateItem::Replace("a{" + filler + "}b{c}", R"(\{.*?\})", 0, "-"), "a-b{c}");
}

TEST(TextUtilities, DoAsTheirNamesSay) {
  Stage stage;
  // Matches count from 0, so 1 picks "22", and "$&" is inserted literally. An index past the last
  // match leaves the text unchanged and logs an error.
  EXPECT_EQ(TranslateItem::Replace("a1b22c", "[0-9]+", 1, "$&"), "a1b$&c");
  EXPECT_EQ(TranslateItem::Replace("a1", "[0-9]+", 1, "x"), "a1");
  EXPECT_EQ(TextTools::UpperFirst("hello world"), "Hello world");
  EXPECT_EQ(TextTools::UpperFirst("äh"), "äh");
  EXPECT_EQ(DictionaryEx::ToStringJoin(std::vector<std::optional<int>>{{}, 2, 3}, "|"), "|2|3");

  std::map<int, std::string> dictionary{{1, "old"}};
  DictionaryEx::SetValue(dictionary, 1, "new");
  // A missing key gives an empty string and logs nothing, unlike a null dictionary.
  EXPECT_EQ(DictionaryEx::GetValue(&dictionary, 1) + DictionaryEx::GetValue(&dictionary, 2), "new");
  EXPECT_EQ(DictionaryEx::GetValue<decltype(dictionary)>(nullptr, 1), "");
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(StartsWith("未找到匹配项："), "dictionary is null"));
}

}  // namespace
}  // namespace translate
