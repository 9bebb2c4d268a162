/*
 * Checks how labels get a font for their language and how line breaks are moved so that no line
 * starts with the wrong punctuation mark. Font modules in the scene serve plain and rich labels by
 * different rules, and a label asks again whenever it is shown. Line mending runs over several
 * frames: rich labels are processed on request and stay hidden meanwhile, while plain ones react
 * to a change of text. The tests therefore step the stage before looking at results.
 */
#include "framework/text/font_module.h"
#include "framework/text/text_symbol_processing.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using namespace testing;
using testing_support::Stage;

TEST(Fonts, ALabelTakesItsLanguagesFontWheneverItIsShown) {
  Stage stage;
  stage.Open(R"(
- name: fonts
  with:
    - FontModuleForPro:
        defaultFontData: {font: simplifiedChinese}
        otherFontDatas: [{languageId: Korean, font: korean}, {languageId: Korean, font: andika}]
        proFonts: [{id: Korean, datas: [asset: japanese, {asset: korean, materialPreset: [outline: 1, outline: 2]}]}]
- {name: plain, with: [Label, TextSymbolProcessing]}
- {name: rich, with: [Label: {rich: true}, TextSymbolProcessing]}
)");
  stage.Frames();
  // Korean is listed twice for plain labels, which logs one error; the first entry, korean, is the
  // one used below.
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("Font重复!"));
  Label &plain = stage["plain"].Get<Label>(), &rich = stage["rich"].Get<Label>();
  EXPECT_EQ(plain.font, Font::kSimplifiedChinese);
  EXPECT_EQ(rich.font, Font::kAndika);

  // Changing the language alone is not what the test relies on: each label is hidden and shown
  // again, which makes it fetch its font anew.
  Shared<LanguageSource>().current = [] { return LanguageId::Korean; };
  for (const bool shown : {false, true}) {
    for (Label* label : {&plain, &rich}) label->Self().SetShown(shown);
  }
  EXPECT_EQ(plain.font, Font::kKorean);
  EXPECT_EQ(rich.font, Font::kJapanese);

  // Showing the label had picked the first font of the Korean list; this check moves it to the
  // second entry and that entry's second outline preset.
  FontModuleForPro::VerifyFont(rich, 5, 5, 20, 1, LanguageId::Korean);
  EXPECT_EQ(rich.font, Font::kKorean);
  EXPECT_EQ(rich.effects.outline, 2);

  stage["fonts"].Destroy();
  stage.Frames();
  // With the module gone the call changes nothing, so the label keeps the font it had.
  UseLanguageFont(plain, LanguageId::English);
  EXPECT_EQ(plain.font, Font::kKorean);
}

TEST(Fonts, APlainModuleDressesPlainLabelsAndLeavesRichOnesAlone) {
  Stage stage;
  stage.Open(R"(
- name: fonts
  with: [FontModule: {defaultFontData: {font: andika}, otherFontDatas: [{languageId: Japanese, font: japanese}]}]
- {name: plain, with: [Label: {font: korean}]}
- {name: rich, with: [Label: {rich: true, font: korean}]}
)");
  stage.Frames();
  Label &plain = stage["plain"].Get<Label>(), &rich = stage["rich"].Get<Label>();
  // Japanese has an entry of its own; German has none and falls back to the default font.
  for (const auto& [language, font] :
       {std::pair{LanguageId::Japanese, Font::kJapanese}, std::pair{LanguageId::German, Font::kAndika}}) {
    UseLanguageFont(plain, language);
    UseLanguageFont(rich, language);
    EXPECT_EQ(plain.font, font);
    EXPECT_EQ(rich.font, Font::kKorean) << "rich labels take their fonts from a module for them";
  }
}

/// Labels five characters wide.
struct LineStarts : Test {
  LineStarts() {
    // At size 40, five full-width characters take 200 of the 210 units, so a sixth has to wrap.
    stage.Open(R"(
- {name: rich, with: [Label: {rich: true, size: 40, box: [210, 0], fit: false}, TextSymbolProcessing]}
- {name: plain, with: [Label: {size: 40, box: [210, 0], fit: false}, AutoTextSymbolProcessing]}
)");
    stage.Frames();
  }
  Label& Named(const char* name) { return stage[name].Get<Label>(); }
  void Process(std::string text) {
    auto& processing = stage["rich"].Get<TextSymbolProcessing>();
    processing.Start(processing.SymbolProcess(
        Named("rich"), std::move(text), [this] { ++called_back; }, true));
  }

  Stage stage;
  int called_back = 0;
};

TEST_F(LineStarts, ARichLabelIsHiddenUntilItsNewestTextIsMended) {
  // The second call replaces the first before it finishes, so only the newer text appears and the
  // callback runs once.
  Process("被取代的\n，旧话\n旧话");
  Process("一二三四五【六七】八九十百千");
  EXPECT_EQ(Named("rich").color.a, 0);
  stage.Run(1);
  EXPECT_EQ(called_back, 1);
  EXPECT_EQ(Named("rich").color.a, 1);
  // Five characters would fit, but the second line would then start with 【. The break goes one
  // character earlier and takes 五 along.
  EXPECT_THAT(Named("rich").text, StartsWith("一二三四\n五【六"));
}

TEST_F(LineStarts, APlainLabelMendsItselfWhenItsTextChanges) {
  // The second line would open with a comma, so 三 moves down to stand before it. Assigning the
  // text is all it takes, and the \r is gone from the result.
  Named("plain").text = "一二三\r\n，四五";
  stage.Frames(5);
  EXPECT_EQ(Named("plain").text, "一二\n三，四五");
}

TEST_F(LineStarts, ATextThatCannotSettleIsShownAllTheSame) {
  // In the first text every possible break leaves a comma at the start of a line, so mending has
  // to give up at some point. The empty text must still lead to a callback.
  for (const std::string text :
       {"，，，，，，，，，，，，，，，，，，", "\n，\n，\n", "一。。。。。。。。。。二三", ""}) {
    called_back = 0;
    Process(text);
    Named("plain").text = text;
    stage.Run(1);
    EXPECT_EQ(called_back, 1) << text;
    for (const char* name : {"rich", "plain"}) {
      const Label& label = Named(name);
      // One more frame must change nothing: a label that kept mending itself would differ here.
      const std::string settled = label.text;
      stage.Frames();
      EXPECT_EQ(label.text, settled);
      EXPECT_EQ(label.color.a, 1);
      // The size may depart from the initial 40 during mending but must not exceed 48.
      EXPECT_LE(label.size, 48) << text;
    }
  }
}

}  // namespace
}  // namespace framework
