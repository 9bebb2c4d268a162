/*
 * Tests the path from marked-up text to pixels: Markup strips the tags, TextLayout breaks the rest
 * into lines within a box, and Paint turns the lines into a picture. Positions such as line
 * starts, carets and links are byte offsets into the source text, tags included. Exact line breaks
 * depend on the fonts' widths, so a change of font can move the expected lines.
 */
#include "engine/text/layout.h"

#include "engine/text/markup.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Text : testing::Test {
  testing_support::Stage stage;
};

std::vector<std::string> Shown(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.Lines()) lines.push_back(line.text);
  return lines;
}

// Counts exact matches only, so the blended pixels at the edges of letters are left out. The bytes
// must come in whole groups of four, or the iterator would step past the end.
int CountPixels(const TextPicture& picture, std::array<int, 4> rgba) {
  int count = 0;
  for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
    count += std::equal(rgba.begin(), rgba.end(), pixel);
  }
  return count;
}

TEST(Markup, ReadsItsOwnTagsAndNothingElse) {
  // Crossed closing tags are accepted, while a closing tag without an opening one, or a colour
  // that can't be read, stays as text. The cut character has two of its three bytes, and each
  // becomes its own replacement character.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a <b>bold <color=#ff0000>red</b></color> <link=\"x\">y</link>", "a bold red y"},
      {"<b>never closed", "never closed"},
      {"</b> 1 < 2 > 0 &amp; <i>x</i> <span size='99'>", "</b> 1 < 2 > 0 &amp; <i>x</i> <span size='99'>"},
      {"<color=#12345g>a<color=red>b<color>c<b", "<color=#12345g>a<color=red>b<color>c<b"},
      {"cut \xe4\xb8", "cut \uFFFD\uFFFD"},
      {std::string_view("a\0b", 3), "a\uFFFDb"}};
  for (const auto& [source, text] : cases) EXPECT_EQ(Markup::Parse(source, true).text, text);
  EXPECT_EQ(Markup::Parse("<b>plain</b>", false).text, "<b>plain</b>");
}

TEST_F(Text, WrapsRussianAndKoreanAtWordsAndChineseAnywhere) {
  EXPECT_THAT(Shown(TextLayout("Маяк давно погас", {.size = 40, .box = {250, 0}})),
              ElementsAre("Маяк давно ", "погас"));
  // At size 40 a Chinese character is about 40 wide: three take 120 of the 130, and a fourth would
  // need 160.
  EXPECT_THAT(
      Shown(TextLayout("灯塔已经熄灭了", {.font = Font::kSimplifiedChinese, .size = 40, .box = {130, 0}})),
      ElementsAre("灯塔已", "经熄灭", "了"));
  // Korean sets spaces between its words and breaks only there.
  EXPECT_THAT(Shown(TextLayout("등대가 없으면 엄마는 항구를 못 찾아",
                               {.font = Font::kKorean, .size = 40, .box = {330, 0}})),
              ElementsAre("등대가 없으면 ", "엄마는 항구를 못 ", "찾아"));
}

TEST_F(Text, LinesStartAtBytesOfTheTextAsGiven) {
  const std::string text = "<b>né</b>\n<color=#ffffff>two</color>\n";
  const TextLayout layout(text, {.rich = true});
  ASSERT_THAT(Shown(layout), ElementsAre("né", "two", ""));
  // The first line takes 3 + 3 + 4 + 1 = 11 bytes with its tags and newline, and the colour tag 15
  // more, so "two" starts at 26. Counted in shown text it would be 4.
  EXPECT_EQ(layout.Lines()[1].start, text.find("two"));
  // The closing newline opens an empty last line, which starts where the text ends.
  EXPECT_EQ(layout.Lines()[2].start, text.size());
  EXPECT_EQ(TextLayout("", {}).Lines().size(), 1u);
}

TEST_F(Text, ShrinksToFitAButtonRatherThanCutAWord) {
  const TextStyle button{.size = 48, .box = {220, 60}};
  EXPECT_EQ(TextLayout("Play", button).FontSize(), 48);
  for (const char* text :
       {"Spieleinstellungen", "Начать новую игру", "ゲームを終了しますか", "새 게임 시작하기"}) {
    const TextLayout layout(text, button);
    EXPECT_LE(layout.Extent().x, 221) << text;
    // The size limits the lines: two of them fit in a height of 60 only at size 30 or less.
    EXPECT_LE(layout.Lines().size() * layout.FontSize(), 60) << text;
    EXPECT_GT(layout.FontSize(), 20) << text;
  }
  EXPECT_EQ(TextLayout("Spieleinstellungen", button).Lines().size(), 1u);
}

TEST_F(Text, LeavesNoCharacterOrShortWordAloneOnTheLastLine) {
  // As a speech bubble sets them; each of these would leave its last character and the stop after it alone,
  // or, in a script that spaces its words, one short word.
  const auto bubble = [](Font font) {
    return TextStyle{.font = font, .size = 25, .box = {360, 0}, .balance = true};
  };
  const auto characters = [](std::string_view line) {
    // Counts characters and not bytes, by skipping UTF-8 continuation bytes, whose top two bits
    // are 10. "船。" is six bytes but counts as 2, too few for a last line.
    return std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80 && byte != ' '; });
  };
  struct Case {
    Font font;
    std::string text;
    size_t lines;
    // Left empty where the exact last line doesn't matter; the loop then skips that comparison.
    std::string last = {};
  };
  const Case cases[] = {
      {Font::kSimplifiedChinese, "灯塔的灯已经熄灭了很久妈妈的船。", 2},
      {Font::kSimplifiedChinese, "小狗把书叼了回来放在男孩的脚边摇着尾巴等他回家吃饭了很久。", 3},
      {Font::kTraditionalChinese, "燈塔的燈已經熄滅了很久媽媽的船！", 2},
      {Font::kJapanese, "灯台の明かりはずっと消えたまま。", 2},
      {Font::kJapanese, "ぼくのいぬはとてもかしこいからきっと見つけてくれるよね、ね。", 3},
      {Font::kKorean, "등대 불이 꺼진 지 오래됐어. 엄마 배가 오늘 밤 와. 꼭 와 줘 봐 응 좀 봐.", 3},
      {Font::kAndika,
       "The lamp has gone out, and the steps are far too dark to go down there. I need a light now.", 4,
       "light now."},
      {Font::kAndika, "Собака нашла ракушку на песке. Она очень умная собака, правда же, она такая.", 4,
       "же, она такая."},
  };
  for (const auto& [font, text, count, last] : cases) {
    const TextLayout layout(text, bubble(font));
    const std::vector<std::string> lines = Shown(layout);
    SCOPED_TRACE(testing::PrintToString(lines));
    // Balancing may move breaks but not add lines. The first text has 16 characters and a line
    // holds 14 (360 / 25 = 14.4), so two lines must do.
    EXPECT_EQ(lines.size(), count) << "no line more than the box needs";
    EXPECT_GE(characters(lines.back()), 3);
    if (!last.empty()) {
      EXPECT_EQ(lines.back(), last);
    }
    for (const std::string& line : lines) {
      for (const char* mark : {"。", "，", "、", "！", "."}) EXPECT_FALSE(line.starts_with(mark)) << mark;
    }
    // The extra 1 allows for rounding of the measured width.
    EXPECT_LE(layout.Extent().x, 361);
  }
  EXPECT_THAT(
      Shown(TextLayout(cases[0].text, {.font = Font::kSimplifiedChinese, .size = 25, .box = {360, 0}})),
      ElementsAre("灯塔的灯已经熄灭了很久妈妈的", "船。"))
      << "unless asked, lines are as full as they go";
  // A line that the text itself begins is left as it is written, and so is a long word alone.
  EXPECT_THAT(Shown(TextLayout("灯塔熄灭了。\n好。", bubble(Font::kSimplifiedChinese))),
              ElementsAre("灯塔熄灭了。", "好。"));
  EXPECT_THAT(
      Shown(TextLayout("The lamp has gone out, and the steps are far too dark to go down there again, "
                       "unfortunately.",
                       bubble(Font::kAndika))),
      ElementsAre("The lamp has gone out, and ", "the steps are far too dark to ", "go down there again, ",
                  "unfortunately."));
}

TEST_F(Text, FindsLinksAndCaretsOnAlignedLines) {
  const std::string text = "A rather long first line\nsee <link=terms>this</link>";
  const TextLayout layout(text, {.rich = true, .align = Align::kRight});
  const Vec2 in_link = layout.CaretAt(text.find("his"));
  // Right alignment pushes the short second line to the far side, so a caret computed without the
  // line's shift would fail here.
  EXPECT_GT(in_link.x, layout.Extent().x * 0.75f);
  EXPECT_EQ(layout.OffsetAt(in_link + Vec2(1, 0)), text.find("his"));
  EXPECT_EQ(layout.LinkAt(in_link), "terms");
  // These steps lead off the link on all four sides, including past the end of its line, where the
  // nearest character still belongs to the link.
  for (const Vec2 beside : {Vec2(-60, 0), Vec2(0, -40), Vec2(200, 0), Vec2(0, 40)}) {
    EXPECT_EQ(layout.LinkAt(in_link + beside), std::nullopt);
  }
}

TEST_F(Text, PaintsColoursAndOutlineAtTheScaleAsked) {
  const TextLayout layout("H<color=#ff0000>H</color>", {.rich = true, .size = 60});
  const TextEffects outlined{.outline = 4, .outline_color = {0, 0, 1, 1}};
  const TextPicture once = layout.Paint(1, kWhite, outlined, 0, 100);
  const TextPicture twice = layout.Paint(2, kWhite, outlined, 0, 100);
  // The sizes are whole pixels rounded at each scale, hence the tolerance.
  EXPECT_NEAR(twice.size.x, 2 * once.size.x, 5);
  EXPECT_GT(CountPixels(once, {255, 255, 255, 255}), 100);
  EXPECT_GT(CountPixels(once, {255, 0, 0, 255}), 100);
  EXPECT_GT(CountPixels(once, {0, 0, 255, 255}), 100);
  // A space has no shape to fill or outline, so callers must expect a picture without pixels.
  EXPECT_TRUE(TextLayout(" ", {}).Paint(1, kWhite, outlined, 0, 100).pixels.empty());
}

}  // namespace
}  // namespace engine
