/*
 * Feeds one table format to both line-start functions: ExpectFixes strips the bars from a layout,
 * notes where each line began, and compares the optional fix that comes back with the expected
 * one. Cases on which the two functions agree loop over both. Where the end of the text or a tag
 * matters, a function gets a table of its own.
 */
#include "framework/text/line_start_rules.h"

#include "support/engine/stage.h"

namespace framework {
namespace {

using Size = LineStartFix::Size;

struct Case {
  /// The text, with a bar wherever the layout starts a line.
  std::string layout;
  std::optional<LineStartFix> fix;
};

void ExpectFixes(decltype(FixRichLineStart) rules, std::initializer_list<Case> cases) {
  for (const auto& [layout, fix] : cases) {
    std::string text;
    std::vector<size_t> starts{0};
    // Starts are byte offsets into the text without bars: "你好吗|，朋友|们" gives 0, 9 and 18, since
    // each of these characters takes three bytes in UTF-8.
    for (const char byte : layout) byte == '|' ? starts.push_back(text.size()) : text.push_back(byte);
    EXPECT_EQ(rules(text, starts), fix) << layout;
  }
}

TEST(LineStartRules, AMarkTakesTheCharacterBeforeItAlong) {
  for (const auto rules : {FixRichLineStart, FixPlainLineStart}) {
    ExpectFixes(rules, {{"你好吗|，朋友|们", {{"你好\n吗，朋友们"}}},
                        {"你好吗\n|【朋友|们", {{"你好\n吗【朋友们"}}},
                        {"cafe\u0301|, s|o", {{"caf\ne\u0301, so"}}},
                        {"看🐕|！朋|友", {{"看\n🐕！朋友"}}},
                        {"，你好|朋友|们", std::nullopt}});
  }
}

TEST(LineStartRules, ALineThatCannotBeHelpedIsPassedOver) {
  for (const auto rules : {FixRichLineStart, FixPlainLineStart}) {
    ExpectFixes(rules, {{"\n|，好|吗", std::nullopt},
                        {"好|，你|吗", std::nullopt},
                        {"你好\n|\n|(朋友|。们|啊", {{"你好\n\n(朋\n友。们啊"}}}});
  }
}

TEST(LineStartRules, TheEndOfTheTextChangesTheSize) {
  // A lone closing mark makes the rich text grow, whereas the plain text below breaks one
  // character earlier and keeps its size.
  ExpectFixes(FixRichLineStart, {{"你好|。", {{"你好。", Size::kGrow}}},
                                 {"你好\n|。", {{"你好。", Size::kShrinkIfGrown}}},
                                 {"你好\n|", std::nullopt}});
  ExpectFixes(FixPlainLineStart, {{"你好|。", {{"你\n好。"}}},
                                  {"你好\n|", {{"你好", Size::kShrinkIfGrown}}},
                                  {"你好|", {{"你好", Size::kGrow}}}});
}

TEST(LineStartRules, ATagIsNeverSplit) {
  ExpectFixes(FixRichLineStart, {{"<b>你好</b>|，朋|友", {{"<b>你\n好</b>，朋友"}}},
                                 {"你好\n<b>|，朋</b>|友", {{"你\n好<b>，朋</b>友"}}}});
}

}  // namespace
}  // namespace framework
