// Lines said while one of the game's close-ups is open: each reads over the close-up, and covers none of its
// controls, its pictures or its writing.

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/text/label.h"
#include "game/interface/speech_bubble.h"
#include "lighthouse.h"

namespace {

using namespace engine;
using state::kInBag;
using testing_support::Lighthouse;

bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The drawn boxes, in the world, of what the close-up shows: its controls, its pictures and its labels that
/// say something. The backdrops that fill a third of the screen or more, on which words may lie, and the veil
/// over the scene are none of them.
std::vector<std::pair<std::string, Box>> PicturesControlsAndWriting(Object& close_up) {
  std::vector<std::pair<std::string, Box>> found;
  const Box screen{CurrentView().ToWorld(CurrentView().picture.min),
                   CurrentView().ToWorld(CurrentView().picture.max)};
  const auto area = [](const Box& box) { return box.Extent().x * box.Extent().y; };
  close_up.Walk([&](Object& part) {
    if (!part.IsActive() || part.TryGetAbove<interface::showChat>()) return;
    const auto* label = part.TryGet<Label>();
    if (label && (!label->visible || label->text.empty())) return;
    for (const Component& component : part.Components()) {
      const auto* drawn = component.IsActive() ? dynamic_cast<const Drawable*>(&component) : nullptr;
      const std::optional<Box> own = drawn && drawn->visible ? drawn->Bounds() : std::nullopt;
      if (!own || own->IsEmpty()) continue;
      const Box box = own->Through(part.ToWorld());
      if (area(box) < area(screen) / 3) found.emplace_back(part.Name(), box);
    }
  });
  return found;
}

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): every row gives every field.
struct Case {
  const char* scene;
  std::vector<std::pair<int, int>> items, cells;
  /// The close-up, and what to show once it is open (nothing where opening it says the line); or, with
  /// `before`, what says the line and then opens the close-up.
  const char *close_up, *then, *line;
  bool before = false;
  /// A part that the player reads as a thing of its own, whatever the backdrop around it.
  const char* drawn_apart = "";
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.scene << " " << each.line; }

struct LinesOverCloseUps : Lighthouse, testing::WithParamInterface<Case> {};

TEST_P(LinesOverCloseUps, ReadOverItAndCoverNoneOfItsControlsOrWriting) {
  const Case& each = GetParam();
  ArriveWithTheDog(each.scene, [&] {
    for (const auto& [item, value] : each.items) state::Game()._save_items[item] = value;
    for (const auto& [cell, value] : each.cells) state::Game()._save_scene[cell] = value;
  });
  const Object& bubble = stage["scene/conversation/bubble"];
  const auto& chat = bubble.Get<interface::showChat>();
  // What is said on arriving is over first.
  stage.Run(1);
  ASSERT_TRUE(stage.RunUntil([&] { return !bubble.IsActive(); }, 15));
  Object& close_up = stage[fmt::format("scene/{}", each.close_up)];
  if (!each.before) {
    close_up.Show();
    stage.Run(0.3f);
  }
  if (*each.then) stage[fmt::format("scene/{}", each.then)].Show();
  // A line that the game says of itself waits for the one before it to be read.
  ASSERT_TRUE(
      stage.RunUntil([&] { return bubble.IsActive() && chat._num == each.line && close_up.IsActive(); }, 12));
  stage.Run(0.5f);
  ASSERT_TRUE(bubble.IsActive());
  const std::optional<Box> drawn = chat.Extent();
  ASSERT_TRUE(drawn);

  // Its own cream colour shows just inside its lower edge, neither dimmed by the veil nor covered.
  Snap(fmt::format("line-{}-{}", each.scene, each.line));
  const Picture picture = Snapshot();
  const Size point = CurrentView().ToScreen(Vec2(drawn->min.x + 0.3f, drawn->min.y + 0.08f));
  const Color seen = picture.At(point.x, picture.size.y - 1 - point.y);
  EXPECT_NEAR(seen.r, 1.0f, 0.04f);
  EXPECT_NEAR(seen.g, 0xef / 255.f, 0.04f);
  EXPECT_NEAR(seen.b, 0xd0 / 255.f, 0.04f);

  const auto shown = PicturesControlsAndWriting(close_up);
  for (const auto& [name, box] : shown) EXPECT_FALSE(Overlap(*drawn, box)) << name;
  if (*each.drawn_apart) {
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const auto& part) { return part.first == each.drawn_apart; }))
        << each.drawn_apart << " is drawn as a picture of its own, not as part of a backdrop";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LinesOverCloseUps,
    testing::Values(Case{"22", {{46, kInBag}}, {{46, 1}}, "safeBig", "safe/listen", "2206", true},
                    Case{"70", {}, {}, "pad", "shown", "7004"}, Case{"70", {}, {}, "pad", "shown", "7005"},
                    Case{"74", {}, {{220, 1}}, "knives", "ouch", "7407"},
                    Case{"77", {}, {{238, 1}}, "wallBig", "popOut", "7704"},
                    Case{"88", {}, {}, "noteLook", "", "8804"},
                    Case{"89", {{118, kInBag}}, {}, "computer", "", "8910"},
                    Case{"89", {{118, kInBag}}, {}, "computer", "loggedIn", "8906"},
                    Case{"90", {}, {}, "tiles", "", "9011", false, "grille"}),
    [](const testing::TestParamInfo<Case>& info) {
      return fmt::format("{}_{}", info.param.scene, info.param.line);
    });

}  // namespace
