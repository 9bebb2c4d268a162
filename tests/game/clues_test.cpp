// What tells a new player what to do.

#include "engine/text/label.h"
#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;

struct Clues : Playing {};

TEST_F(Clues, TheWordOnWalkingGoesWithTheFirstWalkAndStaysGone) {
  StartInGameScene("1");
  ASSERT_TRUE(stage.RunUntil([&] { return Sees("scene/walkClue/holds/clue/mouse"); }, 1));
  EXPECT_FALSE(Sees("scene/walkClue/holds/clue/touch"));
  WalkTo(2);
  EXPECT_TRUE(stage.RunUntil([&] { return !Sees("scene/walkClue/holds/clue"); }, 1));
  EXPECT_EQ(state::Game()._save_scene[2], 1);
  // Showing the clue afresh must not bring the word back, now that _save_scene[2] is 1. The 0.3 s
  // leave it time to appear if it were going to.
  stage["scene/walkClue"].Hide();
  stage["scene/walkClue"].Show();
  stage.Run(0.3f);
  EXPECT_FALSE(Sees("scene/walkClue/holds/clue"));
}

}  // namespace

namespace {

TEST_F(Clues, SignsAreLetteredInTheTypeOfTheirLanguage) {
  StartInGameScene("1");
  // The language is set and _loadCSV run before the sign is hidden and shown, so the sign comes up
  // under the new language. English goes second so that a font left over from the Chinese round
  // would fail.
  for (const auto& [language, font] :
       {std::pair{framework::LanguageId::ChineseSimplified, Font::kSimplifiedChinese},
        std::pair{framework::LanguageId::English, Font::kAndika}}) {
    state::Game()._language = static_cast<int>(language);
    state::Game()._loadCSV();
    Object& sign = stage["scene/officeSign"];
    sign.Hide();
    sign.Show();
    stage.Frames(2);
    EXPECT_EQ(sign.Get<Label>().font, font) << sign.Get<Label>().text;
  }
}

}  // namespace
