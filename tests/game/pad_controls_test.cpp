// The arcade machines' on-screen controls follow the device in the player's hand.

#include "engine/graphics/sprite_renderer.h"
#include "game/state/controls.h"
#include "playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

struct PadControls : Playing {
  // Connects a pad and pushes its stick, after which the game is expected to count the pad as the
  // device in hand. The stick goes back to 0, or the push would carry on into the machine under
  // test.
  void TakeUpPad() {
    Shared<Input>().Inject(event::PadAdded{});
    Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, -1});
    stage.Run(0.1f);
    Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 0});
    stage.Run(0.2f);
  }
  /// The picture that a plate of the pad's controls shows.
  static std::string GlyphOf(const Object& plate) {
    return plate.Child("glyph").Get<SpriteRenderer>().sprite.Name();
  }
};

TEST_F(PadControls, ShowTheStickAndAInPlaceOfTheButtonsWhileAPadPlays) {
  struct Case {
    const char* scene;
    const char* machine;
    std::vector<std::string> buttons;
    std::string pad;
  };
  for (const Case& game :
       {Case{"30", "scene/game", {"controls/left", "controls/right", "controls/shot"}, "controls/pad"},
        Case{"28",
             "scene/gallery",
             {"game/up", "game/down", "game/left", "game/right", "game/shot"},
             "game/padControls"}}) {
    SCOPED_TRACE(game.scene);
    StartInGameScene(game.scene);
    TakeUpPad();
    ASSERT_TRUE(Game().UsesPad());
    // Set before the machine is shown. The glyph expected below ends in 1 to match, while the
    // gallery test leaves this field alone and expects one that ends in 0.
    Game()._controllerType = 1;
    stage[game.machine].Show();
    stage.Run(0.5f);
    const std::string machine = std::string(game.machine) + "/";
    for (const std::string& button : game.buttons) EXPECT_FALSE(Sees(machine + button)) << button;
    ASSERT_TRUE(Sees(machine + game.pad));
    const Object& pad = stage[machine + game.pad];
    // The plate for A is found as the last child, so a plate added after it in the scene would be
    // compared in its place.
    EXPECT_EQ(GlyphOf(pad.Child(pad.ChildCount() - 1)), "UI/clickButton#A1")
        << "drawn as the pad in hand draws it";

    // A click takes the mouse up again, and its buttons come back.
    Shared<Input>().Inject(event::MouseMove{Vec2(10, 10)});
    Shared<Input>().Inject(event::MouseButton{0, true});
    Shared<Input>().Inject(event::MouseButton{0, false});
    stage.Run(0.2f);
    // Confirms the change of device first, so that a failure below points to the controls and not
    // to the click.
    ASSERT_FALSE(Game().UsesPad());
    for (const std::string& button : game.buttons) EXPECT_TRUE(Sees(machine + button)) << button;
    EXPECT_FALSE(Sees(machine + game.pad));
  }
}

TEST_F(PadControls, TheGallerysDoneKnobShowsThePadItsBAndBLeaves) {
  StartInGameScene("28");
  TakeUpPad();
  Object& gallery = stage["scene/gallery"];
  gallery.Show();
  stage.Run(0.5f);
  // As the gallery shows it once the last cork has flown.
  stage["scene/gallery/game/done"].Show();
  stage.Run(0.2f);
  ASSERT_TRUE(Sees("scene/gallery/game/done/pad"));
  EXPECT_EQ(GlyphOf(stage["scene/gallery/game/done/pad"]), "UI/clickButton#B0");
  // Button 1 is the pad's B. It stays down for 0.1 seconds of play, so that frames pass between
  // press and release.
  Shared<Input>().Inject(event::PadButton{1, true});
  stage.Run(0.1f);
  Shared<Input>().Inject(event::PadButton{1, false});
  stage.Run(0.3f);
  EXPECT_FALSE(gallery.IsActive());
}

}  // namespace
