// What a close-up is, and how the words and marks of the scene behind it give way to it.

#include "game/interface/close_up.h"

#include "engine/graphics/drawable.h"
#include "game/interface/speech_bubble.h"
#include "game/state/game_manager.h"

namespace interface {
namespace {

using namespace engine;

/// Marks a close-up as open.
struct UI_bigPicOpen : Component {
  void OnActivate() override { state::Game()._bigPicOpen = true; }
  void OnDeactivate() override { state::Game()._bigPicOpen = false; }
};

/// Draws a bubble or a mark over the scene but under any close-up, whose dimmed veil then lies over it, so
/// that the scene's words never cover the parts of the thing looked at. One that belongs to a close-up
/// itself, or a bubble that says a line given from within one, is drawn over the close-up's parts, where it
/// is read.
struct behindCloseUp : Component, DrawGroup {
  /// Among the others of its kind, further back the smaller.
  int order = 0;
  FIELDS(order)

  /// Below the close-up's veil, which lies at -100.
  static constexpr int kUnderVeil = -200;
  /// Behind every other bubble.
  static constexpr int kRaisedBack = -20;

  void Apply(DrawContext& context) const override {
    if (context.flat) return;
    const showChat* bubble = Self().TryGetAbove<showChat>();
    const Bubble* any_bubble = Self().TryGetAbove<Bubble>();
    const int back = any_bubble && any_bubble->raised ? kRaisedBack : 0;
    if (InCloseUp(Self()) || (bubble && bubble->from_close_up)) {
      context.Sort(Layer::kHints, order + back);
    } else {
      context.Sort(Layer::kCloseUp, kUnderVeil + order + back);
    }
    // Drawn as one, whatever orders its parts are given: a character sorts all below it by its feet.
    context.flat = true;
  }
};

COMPONENTS(UI_bigPicOpen, behindCloseUp)

}  // namespace

bool InCloseUp(const Object& object) { return object.TryGetAbove<UI_bigPicOpen>() != nullptr; }
}  // namespace interface
