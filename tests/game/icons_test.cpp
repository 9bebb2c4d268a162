// The icons: one picture for each kind of act, in every scene; none over anybody's face or over another; and
// the sign that the game is being saved looks like none of the buttons.

#include <set>

#include "engine/graphics/sprite_renderer.h"
#include "game/interface/button.h"
#include "game/interface/hints.h"
#include "game/state/actor.h"
#include "game/state/standing_room.h"
#include "lighthouse.h"
#include "play_scenes.h"

namespace {

using namespace engine;
using testing_support::Lighthouse;

bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The picture that a hint shows: its own, or the one of its kind.
std::string PictureOf(const Object& hint) {
  if (hint.ChildCount() > 0) return std::string(hint.Child(0).Child(0).Get<SpriteRenderer>().sprite.Name());
  return fmt::format("UI/hints#{}", NameOf(hint.Get<interface::tips>()._option));
}

struct EveryScene : Lighthouse, testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, ShowsTheBagOverWhatAsksForAnItemAndTheGearOnlyOverWhatIsWorked) {
  ArriveWithTheDog(GetParam(), [] {});
  int seen = 0;
  stage["scene"].ForEach<interface::tips>([&](const interface::tips& hint) {
    // A spot opens the bag when something below it waits for an item. The hint that the other character
    // sees over it, and that says whose job it is, shows the spot's own icon.
    Object& spot = hint.Self().Parent();
    const bool for_the_other = spot.Name() == "forDog" || spot.Name() == "forBoy";
    bool asks_for_an_item = false;
    (for_the_other ? spot.Parent() : spot).ForEach<Component>([&](const Component& component) {
      asks_for_an_item |= component.Type().name == "useItems";
    });
    const std::string picture = PictureOf(hint.Self());
    SCOPED_TRACE(hint.Self().Path() + " shows " + picture);
    ++seen;
    if (picture == "UI/hints#bag" || picture == "UI/hints#gear") {
      EXPECT_EQ(asks_for_an_item, picture == "UI/hints#bag");
    }
  });
  EXPECT_GT(seen, 0);
}

TEST_P(EveryScene, DrawsNoIconOverAnotherWhereverHeStands) {
  ArriveWithTheDog(GetParam(), [] {});
  Object& boy = *state::Game()._boy;
  const float y = boy.Position().y;
  for (float x = -8; x <= 8; x += 1) {
    boy.MoveTo(Vec2(x, y));
    stage.Run(1);
    std::vector<std::pair<std::string, Box>> icons;
    stage["scene"].ForEach<interface::tips>([&](const interface::tips& hint) {
      if (!hint.Self().IsActive() || hint.Self().ChildCount() == 0) return;
      const Object& picture = hint.Self().Child(0).Child(0);
      const std::optional<Box> drawn = picture.Get<SpriteRenderer>().Bounds();
      if (drawn) icons.emplace_back(hint.Self().Parent().Name(), drawn->Through(picture.ToWorld()));
    });
    for (size_t a = 0; a < icons.size(); ++a) {
      for (size_t b = a + 1; b < icons.size(); ++b) {
        EXPECT_FALSE(Overlap(icons[a].second, icons[b].second))
            << icons[a].first << " and " << icons[b].first << " with him at x " << x;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, testing::ValuesIn(testing_support::PlayScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): every row gives every field.
struct Case {
  const char *scene, *spot;
  std::vector<std::pair<int, int>> items;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.scene << " " << each.spot; }

struct IconsAndFaces : Lighthouse, testing::WithParamInterface<Case> {};

TEST_P(IconsAndFaces, AnIconMakesWayForWhoeverStandsUnderItAboveTheWaist) {
  const Case& each = GetParam();
  ArriveWithTheDog(each.scene, [&] {
    for (const auto& [item, value] : each.items) state::Game()._save_items[item] = value;
  });
  // He stands right under the icon, as near the spot as he can.
  Object& hint = stage[fmt::format("scene/{}/hint", each.spot)];
  state::Game()._boy->MoveTo(
      Vec2(hint.Position().x, stage[fmt::format("scene/{}", each.spot)].Position().y - 0.1f));
  ASSERT_TRUE(stage.RunUntil([&] { return hint.IsActive(); }, 3));
  stage.Run(1);
  const Object& picture = hint.Child(0).Child(0);
  const Box icon = picture.Get<SpriteRenderer>().Bounds()->Through(picture.ToWorld());
  for (Object* figure : state::Figures()) {
    const Box box = state::FigureBox(*figure).value();
    const Box above_the_waist{{box.min.x, box.min.y + 0.4f * box.Extent().y}, box.max};
    EXPECT_FALSE(Overlap(icon, above_the_waist)) << figure->Name();
  }
}

TEST_F(Lighthouse, AnIconKeepsStillUnderTheMouseThatIsGoingToPressIt) {
  ArriveWithTheDog("50", [] {});
  Object& hint = stage["scene/machine/hint"];
  Object& boy = *state::Game()._boy;
  boy.MoveTo(Vec2(hint.Position().x - 1.5f, stage["scene/machine"].Position().y - 0.1f));
  ASSERT_TRUE(stage.RunUntil([&] { return hint.IsActive(); }, 3));
  stage.Run(0.5f);
  const Vec2 home(hint.Position());
  // The pointer rests on the icon as he walks under it, and the icon stays where the pointer is.
  testing_support::Perform(stage, {event::MouseMove{CurrentView().ToScreen(home)}});
  boy.MoveTo(Vec2(home.x, boy.Position().y));
  stage.Run(1);
  EXPECT_LT(Distance(Vec2(hint.Position()), home), 0.01f);
  // Once the pointer has gone, it makes way for him.
  testing_support::Perform(stage, {event::MouseMove{CurrentView().ToScreen(home + Vec2(0, 3))}});
  stage.Run(1);
  EXPECT_GT(Distance(Vec2(hint.Position()), home), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, IconsAndFaces,
                         testing::Values(Case{"50", "machine", {}},
                                         Case{"79", "giveLids", {{108, state::kInBag}}},
                                         Case{"44", "to50", {}}, Case{"75", "ringmaster", {}},
                                         Case{"17", "to28", {}}, Case{"17", "to30", {}}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}", info.param.scene, info.param.spot);
                         });

TEST_F(Lighthouse, TheLockedFlapShowsOneIconWhichAsksForTheKey) {
  ArriveWithTheDog("79", [] { state::Game()._save_items[112] = state::kInBag; });
  state::WalkTo(*state::Game()._boy, Vec2(4.9f, -3.5f));
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/flapLock/hint"].IsActive(); }, 5));
  stage.Run(1);
  EXPECT_FALSE(stage["scene/to88/hint"].IsActive()) << "no arrow beside the lock's icon";
  Click("scene/flapLock/hint");
  EXPECT_TRUE(stage.RunUntil([&] { return stage["Canvas/bag"].IsActive(); }, 3))
      << "the bag opens for the key";
}

TEST_F(Lighthouse, TheSignOfSavingLooksLikeNoneOfTheButtons) {
  ArriveWithTheDog("1", [] {});
  std::set<std::string> buttons;
  stage["Canvas"].ForEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    if (sprite.Self().TryGetAbove<interface::UI_Button>()) buttons.insert(std::string(sprite.sprite.Name()));
  });
  ASSERT_TRUE(buttons.contains("UI/panel#gear")) << "the menu's button is among them";
  stage["Canvas/saving"].ForEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    EXPECT_FALSE(buttons.contains(std::string(sprite.sprite.Name()))) << sprite.sprite.Name();
  });
}

}  // namespace
