// What a close-up is, and how the words and marks of the scene behind it give way to it.

#include "game/interface/close_up.h"

#include "engine/graphics/drawable.h"
#include "game/interface/bubble_room.h"
#include "game/state/game_manager.h"

namespace interface {
namespace {

using namespace engine;

/// Marks a close-up as open.
struct UI_bigPicOpen : Component {
  void OnActivate() override { state::Game()._bigPicOpen = true; }
  void OnDeactivate() override { state::Game()._bigPicOpen = false; }
};

/// Draws a mark of the scene, such as a hint or the arrow over a character, over the scene but under any
/// close-up, whose dimmed veil then lies over it, so that it never covers the parts of the thing looked at;
/// one that belongs to a close-up is drawn over its parts. Words are always read: a bubble is drawn over an
/// open close-up, wherever it was said, and keeps clear of what the close-up shows.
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
    const Bubble* bubble = Self().TryGetAbove<Bubble>();
    const int back = bubble && bubble->raised ? kRaisedBack : 0;
    if (bubble || InCloseUp(Self())) {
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

std::vector<Box> OpenCloseUpContent() {
  // Anything larger than this share of the screen is a backdrop, on which words may lie.
  constexpr float kBackdrop = 1.f / 3;
  // Parts closer than this are one cluster: no bubble would fit between them.
  constexpr float kNeighbours = 0.3f;
  const Box screen = ScreenBox();
  const float largest = kBackdrop * screen.Extent().x * screen.Extent().y;
  std::vector<Box> boxes;
  for (UI_bigPicOpen* close_up : FindAll<UI_bigPicOpen>()) {
    close_up->Self().Walk([&](Object& part) {
      if (!part.IsActive() || part.TryGetAbove<Bubble>()) return;
      for (const Component& component : part.Components()) {
        const auto* drawn = component.IsActive() ? dynamic_cast<const Drawable*>(&component) : nullptr;
        const std::optional<Box> own = drawn && drawn->visible ? drawn->Bounds() : std::nullopt;
        if (!own || own->IsEmpty()) continue;
        const Box box = own->Through(part.ToWorld());
        if (box.Extent().x * box.Extent().y < largest) boxes.push_back(box);
      }
    });
  }
  // Neighbours join until no two clusters are near each other.
  const auto near = [&](const Box& a, const Box& b) {
    return a.min.x < b.max.x + kNeighbours && b.min.x < a.max.x + kNeighbours &&
           a.min.y < b.max.y + kNeighbours && b.min.y < a.max.y + kNeighbours;
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes.size() && !joined; ++i) {
      for (size_t j = i + 1; j < boxes.size() && !joined; ++j) {
        if (!near(boxes[i], boxes[j])) continue;
        boxes[i] = {glm::min(boxes[i].min, boxes[j].min), glm::max(boxes[i].max, boxes[j].max)};
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  return boxes;
}
}  // namespace interface
