/*
 * Plays the splash through to scene "0" under a chosen system language and compares what stood
 * uncovered with a fixed list. Watch samples the stage while RunUntil steps it, adds up the time
 * of each sight and returns them in the order seen, so one comparison checks order, grouping and
 * length.
 */
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// What the splash shows uncovered, each with its whole seconds.
std::vector<std::string> Watch(SystemLanguage language) {
  testing_support::Stage stage([=](Environment& environment) { environment.language = language; });
  stage.Put("scenes/0.yaml", "[]");
  OpenFirstScene();
  std::vector<std::pair<std::string, float>> sights;
  EXPECT_TRUE(stage.RunUntil([&] {
    if (Shared<Scenes>().ActiveName() == "0") return true;
    // Frames in which the cover has any opacity are skipped, so fades add nothing to the seconds.
    if (stage["splash/cover"].Get<Image>().color.a > 0) return false;
    std::string sight;
    for (const std::string name : {"notice", "plate", "studio", "works"}) {
      if (stage["splash/" + name].IsShown()) sight += name + ' ';
    }
    // A new entry starts only when the set of visible names changes; otherwise the frame's time
    // goes to the last one.
    if (sights.empty() || sights.back().first != sight) sights.emplace_back(sight, 0);
    sights.back().second += Time().delta;
    return false;
  }));
  std::vector<std::string> told;
  told.reserve(sights.size());
  // Rounding absorbs the odd frame: 2.98 seconds of "studio " is told as "studio 3".
  for (const auto& [sight, seconds] : sights) told.push_back(fmt::format("{}{:.0f}", sight, seconds));
  return told;
}

TEST(Splash, ShowsTheNoticeOnSimplifiedChineseSystemsOnlyAndThenTheLogos) {
  EXPECT_THAT(Watch(SystemLanguage::kChineseSimplified),
              ElementsAre("notice plate 6", "studio 3", "works 3"));
  EXPECT_THAT(Watch(SystemLanguage::kChineseTraditional), ElementsAre("studio 3", "works 3"));
}

}  // namespace
}  // namespace engine
