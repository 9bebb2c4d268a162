// Walking up to someone: the character stops beside them, clear of them, and whoever stands lower on the
// screen is drawn in front.

#include "game/state/standing_room.h"

#include "engine/graphics/sprite_renderer.h"
#include "game/state/actor.h"
#include "game/state/auto_layer.h"
#include "lighthouse.h"

namespace {

using namespace engine;
using testing_support::Lighthouse;

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): every row gives every field.
struct Case {
  const char *scene, *spot, *figure;
  std::vector<std::pair<int, int>> items, cells;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.scene << " " << each.spot; }

struct WalkingUp : Lighthouse, testing::WithParamInterface<Case> {
  /// In the case's scene, with the dog, holding what the scenes before it gave.
  void Arrive(const Case& each) {
    ArriveWithTheDog(each.scene, [&] {
      for (const auto& [item, value] : each.items) state::Game()._save_items[item] = value;
      for (const auto& [cell, value] : each.cells) state::Game()._save_scene[cell] = value;
    });
  }
};

bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The sorting order that the figure's pieces are drawn with.
int OrderOf(Object& figure) {
  int order = 0;
  figure.ForEach<SpriteRenderer>(
      [&](const SpriteRenderer& sprite) { order = std::max(order, sprite.order); });
  return order;
}

TEST_P(WalkingUp, StopsBesideWhoeverStandsThereAndTheNearerIsDrawnInFront) {
  const Case& each = GetParam();
  Arrive(each);
  Object& boy = *state::Game()._boy;
  Object& figure = stage[fmt::format("scene/{}", each.figure)];
  Object& spot = stage[fmt::format("scene/{}", each.spot)];
  // He comes from a few steps off, as he would once the hint shows, and uses it.
  const float from = spot.Position().x - 2.5f < -7 ? 2.5f : -2.5f;
  boy.MoveTo(Vec2(spot.Position().x + from, spot.Position().y - 0.2f));
  stage.Run(0.2f);
  Object& approach = spot.Child("approach");
  approach.Show();
  ASSERT_TRUE(stage.RunUntil([&] { return !approach.IsActive(); }, 5));
  stage.Run(0.3f);

  const Box his = state::FigureBox(boy).value(), theirs = state::FigureBox(figure).value();
  EXPECT_FALSE(Overlap(his, theirs)) << "he stands from " << his.min.x << " to " << his.max.x << ", "
                                     << each.figure << " from " << theirs.min.x << " to " << theirs.max.x;
  const Box dogs = state::FigureBox(*state::Game()._dog).value();
  EXPECT_FALSE(Overlap(dogs, theirs)) << "the dog stands clear of " << each.figure;
  // Wherever two of them overlap on the screen, the one with the lower feet is drawn later.
  for (Object* other : {&figure, &*state::Game()._dog}) {
    if (!Overlap(his, state::FigureBox(*other).value())) continue;
    EXPECT_EQ(OrderOf(boy) > OrderOf(*other), boy.Position().y < other->Position().y) << other->Name();
  }
}

TEST_P(WalkingUp, APressOnTheirPictureTakesHimBesideThemOnTheSidePressed) {
  const Case& each = GetParam();
  Arrive(each);
  Object& boy = *state::Game()._boy;
  Object& figure = stage[fmt::format("scene/{}", each.figure)];
  stage.Run(1);
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "their left" : "their right");
    const Box theirs = state::FigureBox(figure).value();
    // Halfway up, a quarter of the way in from the side.
    const Vec2 pressed(glm::mix(theirs.min.x, theirs.max.x, left ? 0.25f : 0.75f),
                       glm::mix(theirs.min.y, theirs.max.y, 0.5f));
    ClickAt(CurrentView().ToScreen(pressed));
    stage.Run(6);
    const Box his = state::FigureBox(boy).value();
    EXPECT_FALSE(Overlap(his, theirs)) << "he stands from " << his.min.x << " to " << his.max.x << ", "
                                       << each.figure << " from " << theirs.min.x << " to " << theirs.max.x;
    EXPECT_EQ(boy.Position().x < figure.Position().x, left);
  }
}

TEST_F(Lighthouse, TheDogArrivesBesideTheBoyClearOfTheSnakesBasket) {
  // Back from the lighthouse, they arrive by the basket.
  ArriveWithTheDog("79", [] { state::Game()._doorNum = 1; });
  Object& dog = *state::Game()._dog;
  ASSERT_LT(glm::distance(Vec2(state::Game()._boy->Position()), Vec2(6.6f, -3.7f)), 0.3f);
  EXPECT_FALSE(Overlap(state::FigureBox(dog).value(), state::FigureBox(stage["scene/basket"]).value()))
      << "the dog stands at " << dog.Position().x;
}

TEST_F(Lighthouse, NobodyWalksBehindTheManagersCoatStand) {
  ArriveWithTheDog("22", [] {});
  Object& boy = *state::Game()._boy;
  state::WalkTo(boy, Vec2(9.3f, -3.6f));
  stage.Run(6);
  const Object& stand = stage["scene/nearRight"];
  const Box drawn = stand.Get<SpriteRenderer>().Bounds()->Through(stand.ToWorld());
  const Box his = state::FigureBox(boy).value();
  EXPECT_FALSE(Overlap(his, drawn)) << "he reaches to " << his.max.x << ", the stand from " << drawn.min.x;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WalkingUp,
    testing::Values(Case{"10", "askPinion", "pinion", {}, {}},
                    Case{"22", "grandeeTalk", "grandee", {}, {{46, 1}}}, Case{"26", "barker", "lou", {}, {}},
                    Case{"27", "porter", "higgs", {}, {}}, Case{"28", "cowgirl", "dot", {}, {}},
                    Case{"44", "askTallow", "tallow", {}, {}}, Case{"70", "dresser", "bobo", {}, {{225, 1}}},
                    Case{"75", "ringmaster", "fortissimo", {}, {}}, Case{"76", "nan", "thimble", {}, {}},
                    Case{"79", "reedTalk", "reed", {}, {}}),
    [](const testing::TestParamInfo<Case>& info) {
      return fmt::format("{}_{}", info.param.scene, info.param.figure);
    });

}  // namespace
