#include "game/puzzles/button.h"
#include "game/stagecraft/fades.h"

namespace puzzles {
namespace {

/// The last picture, from which a press of the pointer or of the pad returns to the title.
struct s95_backMenu : Pressable {
  void OnPress() override { _backMenu(); }

  void OnFrame() override {
    if (Pressed(PadButton::kA) || Pressed(PadButton::kB)) _backMenu();
  }

  static void _backMenu() {
    CutToBlack();
    FadeFromBlack();
    Game().ReturnToTitle();
  }
};

COMPONENTS(s95_backMenu)

}  // namespace
}  // namespace puzzles
