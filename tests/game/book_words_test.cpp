// The picture book's words, as a reader meets them: the words under each picture, in the player's language,
// large enough to read on a small screen and printed on the page that shows the picture.

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/state/named_cells.h"
#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

struct BookWords : Playing {
  static constexpr std::string_view kBook = "Main Camera/openBagUseItems/58book";

  void OpenTheBook() {
    Game()._save_items[90] = state::kInBag;
    Click("Canvas/bagIcon");
    Click("Canvas/bag/cells/0");
    Click("Canvas/bag/confirm");
    ASSERT_TRUE(stage.RunUntil([&] { return Sees(std::string(kBook) + "/bookCover"); }, 2));
  }

  void Turn(const char* zone) {
    Click(std::string(kBook) + "/" + zone);
    stage.Run(1.2f);
  }

  Object& Page(const char* side) { return stage[std::string(kBook) + "/" + side]; }
  Label& WordsOf(const char* side) { return Page(side).Child("words").Get<Label>(); }

  /// How tall a line of the page's words stands on a screen 720 pixels high.
  float LineHeightAt720(const char* side) {
    Label& words = WordsOf(side);
    const Box drawn = words.TextBox().Through(words.Self().ToWorld());
    const View view = CurrentView();
    const float lines = static_cast<float>(words.Lines().size());
    return drawn.Extent().y * view.pixels_per_unit * (720 / view.screen.y) / lines;
  }
};

TEST_F(BookWords, EveryPageSaysItsWordsLegiblyInEveryLanguage) {
  StartInPlace();
  OpenTheBook();
  // The spread with the old stoker on the left and the engine's knobs on the right.
  Turn("clickR");
  Turn("clickR");
  ASSERT_EQ(Page("picRight").Get<SpriteRenderer>().sprite.Name(), "book#pic2");
  for (int language = 0; language < 9; ++language) {
    SCOPED_TRACE(language);
    Game()._language = language;
    Game()._loadCSV();
    // Back a sheet and on again, as a reader would, to print the words afresh.
    Turn("clickL");
    Turn("clickR");
    for (const auto& [side, id] : {std::pair{"picLeft", "s10_page1"}, std::pair{"picRight", "s10_page2"}}) {
      SCOPED_TRACE(side);
      const std::string expected = Game()._array_UI.Last(id, "");
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(WordsOf(side).text, expected);
      EXPECT_TRUE(Page(side).Child("words").IsActive());
      EXPECT_GE(LineHeightAt720(side), 17.f) << WordsOf(side).text;
      // All of them lie on the paper of the page.
      const Box page = Page(side).Get<SpriteRenderer>().Bounds()->Through(Page(side).ToWorld());
      const Box words = WordsOf(side).TextBox().Through(Page(side).Child("words").ToWorld());
      EXPECT_GE(words.min.x, page.min.x);
      EXPECT_LE(words.max.x, page.max.x);
      EXPECT_GE(words.min.y, page.min.y);
    }
  }
  // The closed book shows no words of its pages on its cover.
  Turn("clickL");
  Turn("clickL");
  EXPECT_EQ(WordsOf("picLeft").text, "");
}

}  // namespace
