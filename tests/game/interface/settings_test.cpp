#include "engine/ui/picking.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using engine::Platform;

/// Where a thing is drawn, as corners on the screen.
engine::Box OnScreen(const engine::Object& thing) {
  const engine::Box box = engine::BoxOf(thing).value();
  const engine::Vec2 a = engine::LocalToScreen(thing, box.min), b = engine::LocalToScreen(thing, box.max);
  return {glm::min(a, b), glm::max(a, b)};
}

bool Holds(const engine::Box& outer, const engine::Box& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

class Settings : public testing::TestWithParam<Platform> {
 protected:
  /// The hands that each kind of device comes with.
  static const Way& WayOn(Platform platform) {
    return platform == Platform::kDesktop ? kMouseWay : platform == Platform::kAndroid ? kTouchWay : kPadWay;
  }

  Player player{WayOn(GetParam()).make(), 3,
                [](engine::Environment& environment) { environment.platform = GetParam(); }};
};

TEST_P(Settings, EveryRowThatIsShownIsDrawnOnTheBoard) {
  player.Launch();
  player.Press("scene/title/buttons/setting");
  player.Wait(0.5f);
  const engine::Box board = OnScreen(player.Thing("Canvas/setting/bg").Child(0));
  std::vector<std::string> rows{"bgm", "sound", "language"};
  if (GetParam() == Platform::kDesktop) rows.insert(rows.end(), {"resolution", "window"});
  for (const std::string& row : rows) {
    const std::string path = "Canvas/setting/" + row;
    ASSERT_TRUE(player.Sees(path)) << row;
    const engine::Object& shown = player.Thing(path);
    EXPECT_TRUE(Holds(board, OnScreen(shown.Child(1)))) << "the name of " << row << " is drawn off the board";
    EXPECT_TRUE(Holds(board, OnScreen(shown.Child(shown.ChildCount() - 1)))) << "the control of " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, Settings,
                         testing::Values(Platform::kDesktop, Platform::kAndroid, Platform::kSwitch),
                         [](const testing::TestParamInfo<Platform>& platform) {
                           return std::string(platform.param == Platform::kDesktop   ? "Desktop"
                                              : platform.param == Platform::kAndroid ? "Android"
                                                                                     : "Switch");
                         });

}  // namespace
}  // namespace walkthrough
