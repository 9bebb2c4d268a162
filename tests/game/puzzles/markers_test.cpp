// The components that only mark objects for the scene files: carrying them changes nothing.

#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;
using state::Game;

// Puts each marker component on an object of its own, shows that object for half a second and
// hides it, then compares the saved scene and item values with those from before and looks at the
// neighbouring objects.
TEST(Markers, ChangeNothingWhenShownOrHidden) {
  testing_support::Stage stage;
  stage.Open(R"(
- {name: game, with: [GameManager]}
- {name: shown, children: [{name: a}, {name: b}]}
- {name: hidden, active: false}
- {each: {m: [s24_doorBig, s73_boyWalkRope, s57_showGemMangaer, s89_button_deskIcon, s89_button_loginCode,
              s89_loginCode]},
   name: $m, active: false, with: [$m]}
- {name: s24_doorBigButton, active: false, with: [s24_doorBigButton: {_manager: /hidden}]}
)");
  stage.Frames();
  stage["game"].Get<state::GameManager>().BecomeInstance();
  for (const char* marker : {"s24_doorBig", "s24_doorBigButton", "s73_boyWalkRope", "s57_showGemMangaer",
                             "s89_button_deskIcon", "s89_button_loginCode", "s89_loginCode"}) {
    SCOPED_TRACE(marker);
    // A copy taken afresh for each marker, so a change is put down to the marker that made it.
    const state::WorldState before = Game();
    stage[marker].Show();
    stage.Run(0.5f);
    stage[marker].Hide();
    stage.Frames();
    EXPECT_EQ(Game()._save_scene, before._save_scene);
    EXPECT_EQ(Game()._save_items, before._save_items);
    EXPECT_TRUE(stage["shown/a"].IsActive() && stage["shown/b"].IsActive());
    // This object is the _manager given to s24_doorBigButton, which must leave it hidden.
    EXPECT_FALSE(stage["hidden"].IsActive());
  }
}

}  // namespace
