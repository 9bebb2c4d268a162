// The settings board beyond its volumes: the steps of the window's size, full screen, the way to the language
// panel, and the smaller board away from the desktop.

#include "engine/core/screen.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "framework/save/save_data_manager.h"
#include "game/playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

// A game started in place, with helpers that open the settings through the menu and read the
// window's size from the two labels on the board.
struct Settings : Playing {
  void OpenSettings() {
    Click("Canvas/menuIcon");
    Click("Canvas/menu/button/setting");
    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    ASSERT_TRUE(Game()._settingOpen);
  }

  /// The size that the board says, once it has had time to say it.
  std::string SizeShown() {
    stage.Run(0.35f);
    return stage["Canvas/setting/resolution/x"].Get<Label>().text + "x" +
           stage["Canvas/setting/resolution/y"].Get<Label>().text;
  }
};

TEST_F(Settings, TheWindowGoesDownAndUpInSteps) {
  // The display's size is the largest step on offer, so it is fixed before the game starts, and
  // the window begins at that same size.
  Shared<Screen>().display_size = {2560, 1440};
  Shared<Screen>().size = {2560, 1440};
  StartInPlace();
  OpenSettings();
  EXPECT_EQ(SizeShown(), "2560x1440");
  struct Row {
    const char* arrow;
    const char* size;
  };
  // Each row is one click and the size that follows it, so the rows depend on their order. The
  // fourth click goes on past 1024x576 and the eighth past 2560x1440, and at both ends the size
  // must stay as it is.
  for (const auto& [arrow, size] :
       {Row{"smaller", "1920x1080"}, Row{"smaller", "1280x720"}, Row{"smaller", "1024x576"},
        Row{"smaller", "1024x576"}, Row{"larger", "1280x720"}, Row{"larger", "1920x1080"},
        Row{"larger", "2560x1440"}, Row{"larger", "2560x1440"}}) {
    Click(std::string("Canvas/setting/resolution/") + arrow);
    EXPECT_EQ(SizeShown(), size) << "after " << arrow;
    // stoi stops at the "x", so "1920x1080" gives 1920: the label is compared whole, the window
    // itself by its width.
    EXPECT_EQ(Shared<Screen>().size.x, std::stoi(size));
    EXPECT_FALSE(Shared<Screen>().full_screen) << "the step keeps the window a window";
  }
}

TEST_F(Settings, TheTickBoxTogglesFullScreenAndShowsWhichItIs) {
  StartInPlace();
  OpenSettings();
  // The game starts as a window, so the first click must set full screen and the second must undo
  // it.
  for (const bool full : {true, false}) {
    Click("Canvas/setting/window/button");
    EXPECT_EQ(Shared<Screen>().full_screen, full);
    EXPECT_EQ(Sees("Canvas/setting/window/button/tick"), full);
  }
}

TEST_F(Settings, TheLanguageRowLeadsToThePanelWhoseChoiceTheSceneSpeaksAtOnce) {
  // showText fills the label from the entry menu_setting, which gives the scene a text whose words
  // are known in both languages.
  StartInPlace(R"(
    - {name: sign, at: [0, 2], with: [Label, showText: {_num: menu_setting}]}
)");
  const auto sign = [&] { return stage["scene/sign"].Get<Label>().text; };
  EXPECT_EQ(sign(), "Settings");
  OpenSettings();
  Click("Canvas/setting/language/button");
  EXPECT_FALSE(Sees("Canvas/setting"));
  EXPECT_FALSE(Sees("Canvas/menu"));
  ASSERT_TRUE(Sees("Canvas/language"));
  // Settings and menu are hidden by now, so the language panel alone has to keep the characters
  // still.
  EXPECT_FALSE(Game()._playerCanMove());
  Click("Canvas/language/ge");
  EXPECT_FALSE(Sees("Canvas/language"));
  EXPECT_EQ(sign(), "Einstellungen") << "what the scene shows is said again in the new language";
  EXPECT_EQ(framework::SaveDataManager::GetData("language", -1),
            static_cast<int>(framework::LanguageId::German));
  EXPECT_EQ(framework::SaveDataManager::GetData("0sceneName", ""), "1") << "a play scene stores the game";
  EXPECT_TRUE(IsFree());
}

TEST_F(Settings, OnAPhoneTheBoardHoldsOnlyTheVolumesAndTheLanguage) {
  // On the phone the rows for the window's size and for full screen are missing, so three of the
  // five remain on a board drawn at half its height.
  Env().platform = Platform::kAndroid;
  StartInPlace();
  Game()._UI_setting->Show();
  stage.Run(0.3f);
  EXPECT_FALSE(Sees("Canvas/setting/resolution") || Sees("Canvas/setting/window"));
  EXPECT_EQ(stage["Canvas/setting/bg"].LocalScale().y, 0.5f);
  EXPECT_EQ(stage["Canvas/setting/bg"].LocalPosition().y, 144);
  for (const char* row : {"bgm", "sound", "language"})
    EXPECT_TRUE(Sees(std::string("Canvas/setting/") + row));

  // The pad walks the three rows, and no further down than the last.
  testing_support::Perform(stage, {event::PadAdded{}});
  // The pad is put in charge directly, so that the pushes below do not depend on one that merely
  // takes it up.
  Game()._controlType = state::kPad;
  // Four pushes for three rows: even if the first only brings the highlight to the top row, the
  // last is one too many and must leave it on the language row.
  for (int push = 0; push < 4; ++push) {
    testing_support::Perform(stage, {event::PadMove{PadAxis::kLeftY, -1}});
    stage.Run(0.3f);
    testing_support::Perform(stage, {event::PadMove{PadAxis::kLeftY, 0}});
    stage.Run(0.3f);
  }
  // A row's first child is its highlight, so only the bottom row may show it here.
  EXPECT_TRUE(stage["Canvas/setting/language"].Child(0).IsActive());
  EXPECT_FALSE(stage["Canvas/setting/bgm"].Child(0).IsActive());
}

TEST_F(Settings, EveryRowThatIsShownIsDrawnOnTheBoardOnEachKindOfDevice) {
  StartInPlace();
  // The two corners are converted separately and then sorted again with min and max, since an axis
  // that runs the other way on the screen would swap them. A thing without a box makes value()
  // throw.
  const auto on_screen = [](const Object& thing) {
    const Box box = BoxOf(thing).value();
    const Vec2 a = LocalToScreen(thing, box.min), b = LocalToScreen(thing, box.max);
    return Box{glm::min(a, b), glm::max(a, b)};
  };
  // Touching edges count as inside.
  const auto holds = [](const Box& outer, const Box& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
  };
  for (const Platform platform : {Platform::kDesktop, Platform::kAndroid, Platform::kSwitch}) {
    SCOPED_TRACE(static_cast<int>(platform));
    // One running game goes through all three platforms. Each is set while the board is hidden,
    // and the test relies on Show to lay the board out for it.
    Env().platform = platform;
    Game()._UI_setting->Show();
    stage.Run(0.3f);
    // Measured again for each platform, because the board's height is not the same on all of them.
    const Box board = on_screen(stage["Canvas/setting/bg"].Child(0));
    for (const char* row : {"bgm", "sound", "resolution", "language", "window"}) {
      const Object& shown = stage[std::string("Canvas/setting/") + row];
      // The rows on show differ by platform, so hidden ones are passed over. The check of the
      // language row after the loop keeps a board without rows from passing.
      if (!shown.IsActive()) continue;
      // Its name, and the control at its end.
      EXPECT_TRUE(holds(board, on_screen(shown.Child(1)))) << row << " is drawn off the board";
      EXPECT_TRUE(holds(board, on_screen(shown.Child(shown.ChildCount() - 1)))) << row;
    }
    EXPECT_TRUE(Sees("Canvas/setting/language"));
    Game()._UI_setting->Hide();
    stage.Run(0.3f);
  }
}

}  // namespace
