// The interface's small components, each a row played where the player meets it: the title's pointer
// buttons at the title, the rest in a bare place of a new game.

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/keys.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "game/playing.h"
#include "game/state/achievements.h"
#include "game/state/world_map.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;
using state::GameManager;
using state::SceneName;

// A game with a pointer that can rest on an object without pressing it, and an Escape key that is
// tapped and given time to take effect.
struct SmallParts : Playing {
  void Hover(const std::string& path) {
    // value() throws when the object has no point to press, so a missing button cannot pass for a
    // hover somewhere else.
    testing_support::Perform(stage, {event::MouseMove{PressPointOf(stage[path]).value()}});
    stage.Frames();
  }

  void TapEscape() {
    // Press and release go in as one batch; the wait lets the menu finish opening or closing
    // before the caller looks.
    testing_support::Perform(stage, {event::Key{key::kEscape, true}, event::Key{key::kEscape, false}});
    stage.Run(0.3f);
  }
};

TEST_F(SmallParts, TheTitlesPointerButtonsHighlightAndWaitWhileAWindowCoversThem) {
  Shared<Scenes>().Open("0");
  ASSERT_TRUE(stage.RunUntil([] { return SceneName() == "start"; }));
  stage.Run(0.5f);
  for (const char* button : {"setting", "new"}) {
    Hover(std::string("scene/title/buttons/") + button);
    EXPECT_TRUE(Sees("scene/title/choose"));
    // The buttons share one highlight, so it must have moved to the exact position of the button
    // under the pointer.
    EXPECT_EQ(stage["scene/title/choose"].Position(),
              stage[std::string("scene/title/buttons/") + button].Position())
        << "the highlight comes to " << button;
  }

  // The point is taken while nothing covers the button and serves both later clicks, so the one
  // that must do nothing and the one that must start the game press the same spot.
  const Vec2 new_game = PressPointOf(stage["scene/title/buttons/new"]).value();
  Click("scene/title/buttons/setting");
  ASSERT_TRUE(Game()._settingOpen);
  // No frame runs between hiding and showing, so the buttons must go by the window being open now,
  // and not by its having just been closed.
  Game()._UI_setting->Hide();
  Game()._UI_setting->Show();  // the settings are open again, over the buttons
  testing_support::ClickAt(stage, new_game);
  EXPECT_EQ(SceneName(), "start") << "nothing starts while the settings are open";
  Game()._UI_setting->Hide();
  ClickAt(new_game);
  // The same spot starts the game once the settings are gone, which shows that the earlier press
  // had not simply missed the button.
  EXPECT_TRUE(stage.RunUntil([] { return SceneName() == "act1"; }, 3));
}

TEST_F(SmallParts, EachDoesWhatItSaysWhereThePlayerMeetsIt) {
  // The objects start inactive, so that each component waits until its own row shows it.
  StartInPlace(R"(
    - {name: hudOff, active: false, with: [UiEnHide]}
    - {name: hudOn, active: false, with: [UiEnShow]}
    - {name: noSaving, active: false, with: [canSave: {_enCanSave: true, _enCantSave: true}]}
    - {name: saving, active: false, with: [canSave: {_enCanSave: true}]}
    - {name: bagGoes, active: false, with: [closeBag: {_disClose: true}]}
    - {name: bagStays, active: false, with: [closeBag]}
    - {name: medal, active: false, with: [UnLockAchievement: {_AchievementID: achievement_6}]}
    - name: screen
      active: false
      with: [Canvas: {camera: cam}, addCamera]
      children: [{name: cam, with: [Camera]}]
    - {name: fade, active: false, with: [showBlack]}
    - {name: message, active: false, with: [showPopupMessage: {_num: saved}]}
)");
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  const auto hud_shown = [] { return Game()._icon_bag->IsActive() || Game()._icon_menu->IsActive(); };
  // The rows share one game and run in this order. UiEnShow has to follow UiEnHide, since it
  // brings back the icons and the menu that the later rows need, and a row that takes control from
  // the player must end with it given back.
  const std::vector<Row> rows{
      {"UiEnHide",
       [&] {
         // The icons must be seen once before they are hidden, or their absence afterwards would
         // prove nothing.
         stage.Run(0.5f);
         ASSERT_TRUE(hud_shown());
         stage["scene/hudOff"].Show();
         stage.Run(0.2f);
         EXPECT_FALSE(hud_shown()) << "the icons are off the screen";
         TapEscape();
         EXPECT_FALSE(Sees("Canvas/menu")) << "and the menu does not open";
       }},
      {"UiEnShow",
       [&] {
         stage["scene/hudOn"].Show();
         stage.Run(0.2f);
         EXPECT_TRUE(hud_shown());
         TapEscape();
         EXPECT_TRUE(Sees("Canvas/menu"));
         // The second tap closes the menu again, so that the next row finds the player free.
         TapEscape();
         ASSERT_TRUE(IsFree());
       }},
      {"canSave",
       [&] {
         // noSaving sets both flags and blocks saving; saving sets _enCanSave alone and allows it
         // again. The blocked try has to come first, while slot "5" is still empty, because its
         // proof is that no scene name was written there.
         stage["scene/noSaving"].Show();
         Game()._void_save("5");
         EXPECT_EQ(GameManager::SavedScene("5"), "") << "both set, saving is blocked";
         stage["scene/saving"].Show();
         Game()._void_save("5");
         EXPECT_EQ(GameManager::SavedScene("5"), "1");
       }},
      {"closeBag",
       [&] {
         // closeBag acts when its object is hidden: with _disClose set the open bag goes too,
         // without it the bag stays. The bag is opened after the object is shown, so hiding the
         // object is the one thing that can close it before the check.
         for (const char* object : {"bagStays", "bagGoes"}) {
           stage[std::string("scene/") + object].Show();
           Click("Canvas/bagIcon");
           ASSERT_TRUE(Sees("Canvas/bag"));
           stage[std::string("scene/") + object].Hide();
           stage.Frames();
           EXPECT_EQ(Sees("Canvas/bag"), std::string_view(object) == "bagStays") << object;
           // After bagStays the bag is still open and has to be put away by hand before the next
           // object's turn.
           Game()._UI_bag->Hide();
           ASSERT_TRUE(IsFree());
         }
       }},
      {"UnLockAchievement",
       [&] {
         stage["scene/medal"].Show();
         stage.Run(1);
         // All the cells are looked at, because nothing in this test ties achievement_6 to a
         // particular one.
         for (const state::WorldMap::Achievement& cells : Shared<state::WorldMap>().Achievements())
           EXPECT_EQ(Game()._save_scene[cells.reached], 0) << "the platform's hook alone is told";
         EXPECT_FALSE(Game()._UI_achievementPopup->IsActive());
       }},
      {"addCamera",
       [&] {
         stage["scene/screen"].Show();
         stage.Frames(2);
         EXPECT_FALSE(Sees("scene/screen/cam")) << "its own camera is put away";
         // Compares addresses: the canvas was written with cam as its camera and must now point to
         // the main camera's own object, not to one that resembles it.
         EXPECT_EQ(&stage["scene/screen"].Get<Canvas>().camera->Self(), &*Game()._mainCamera);
       }},
      {"showBlack",
       [&] {
         stage["scene/fade"].Show();
         stage.Frames();
         const SpriteRenderer& mask = Game()._blackMask->Get<SpriteRenderer>();
         // Half is enough here, because a frame has already run and the fade may have begun.
         EXPECT_GT(mask.color.a, 0.5f) << "black at once";
         EXPECT_TRUE(stage.RunUntil([&] { return mask.color.a <= 0; }, 3)) << "and clear again";
       }},
      {"showPopupMessage",
       [&] {
         stage["scene/message"].Show();
         stage.Frames();
         ASSERT_TRUE(Game()._UI_popupMessage->IsActive());
         EXPECT_EQ(Game()._UI_popupMessage->Child("Text").Get<Label>().text,
                   "Saved. The pier will keep your place.");
         EXPECT_FALSE(Game()._playerCanMove()) << "the characters wait while it is read";
         // Nobody presses anything: the message has to go by itself within this time and set the
         // characters free.
         stage.Run(1.1f);
         EXPECT_FALSE(Sees("scene/message"));
         EXPECT_TRUE(IsFree());
       }},
  };
  for (const Row& row : rows) {
    // A failed ASSERT ends only the row it stands in and the loop goes on, so the trace is needed
    // to name the component in each failure.
    SCOPED_TRACE(row.component);
    row.play();
  }
}

}  // namespace
