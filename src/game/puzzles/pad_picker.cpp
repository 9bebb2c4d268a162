// A pad's way through a close-up whose parts are pressed with the pointer: the stick walks a mark from one
// part to the nearest in that direction, and A presses the part under the mark.

#include <limits>

#include "engine/ui/pointer_listener.h"
#include "game/puzzles/puzzle.h"

namespace puzzles {
namespace {

constexpr float kCoolDown = 0.25f;

/// The mark is hidden while the pointer is in use, since every part can then be pressed at once.
struct PadPicker : Puzzle {
  std::vector<Link> choices;
  Link mark;
  FIELDS(choices, mark)

  int chosen_ = 0;

  void OnOpen() override {
    chosen_ = 0;
    ShowMark();
  }

  void OnFrame() override {
    Puzzle::OnFrame();
    ShowMark();
  }

  void OnPad() override {
    if (!_canClick || choices.empty()) return;
    if (const Way way = StickWay(); way != Way::kNone) {
      MoveTowards(Step(way));
      Start(CoolDown(kCoolDown));
    } else if (Pressed(PadButton::kA)) {
      PressChosen();
      Start(CoolDown(kCoolDown));
    }
  }

  /// The nearest part that lies more that way than across it.
  void MoveTowards(Vec2 way) {
    const Vec2 from = choices[chosen_]->Position();
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(choices); ++i) {
      const Vec2 offset = Vec2(choices[i]->Position()) - from;
      const float along = glm::dot(offset, way);
      const float across = std::abs(glm::dot(offset, Vec2(-way.y, way.x)));
      if (i == chosen_ || !choices[i]->IsActive() || along <= across * 0.5f) continue;
      const float cost = along + across * 2;
      if (cost < best) best = cost, chosen_ = i;
    }
  }

  void PressChosen() const {
    Object& part = *choices[chosen_];
    const engine::PointerEvent event{.world = Vec2(part.Position())};
    part.Tell<engine::PointerListener>([&](engine::PointerListener& listener) {
      listener.OnPointerDown(event);
      listener.OnPointerUp(event);
      listener.OnClick(event);
    });
  }

  void ShowMark() const {
    if (!mark) return;
    const bool shown = PadInHand() && !choices.empty();
    mark->SetShown(shown);
    if (shown) mark->MoveTo(Vec2(choices[chosen_]->Position()));
  }
};

COMPONENTS(PadPicker)

}  // namespace
}  // namespace puzzles
