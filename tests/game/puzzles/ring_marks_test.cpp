// The manager's safe, played with the mouse from what it shows: each ring's red mark, turned under the
// pointer at the top, is what the ear trumpet then hears chime.

#include "engine/graphics/sprite_renderer.h"
#include "game/played_scene.h"

namespace {

using namespace engine;
using namespace state;

struct RingSafe : testing_support::PlayedScene {
  const std::string safe = "scene/safeBig/";

  /// The middle of a picture, where it is drawn.
  Vec2 Drawn(const std::string& path) {
    const Object& picture = stage[safe + path];
    return picture.Get<SpriteRenderer>().Bounds()->Through(picture.ToWorld()).Center();
  }

  /// Whether the ring's mark is drawn straight above the middle of the dial, under its pointer.
  bool UnderThePointer(int ring) {
    const Vec2 mark = Drawn(fmt::format("ring{}/mark", ring)), hub = Drawn("hub");
    return std::abs(mark.x - hub.x) < 0.3f && mark.y > hub.y;
  }
};

TEST_F(RingSafe, EachRingChimesWhenItsMarkStandsUnderThePointerAndThenTheSafeOpens) {
  ArriveWithTheDog("22", [] {
    Game()._save_scene[46] = 1;
    Game()._save_items[46] = kUsed;
  });
  Use("safe");
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/safeBig"].IsActive(); }, 5));
  stage.Run(0.5f);
  for (int ring = 0; ring < 3; ++ring) {
    SCOPED_TRACE(ring);
    EXPECT_FALSE(UnderThePointer(ring)) << "no ring starts where it opens";
    for (int press = 0; press < 10 && !UnderThePointer(ring); ++press) {
      Click(safe + "right", 0.6f);
      if (!UnderThePointer(ring)) {
        EXPECT_TRUE(stage[safe + "while/holds/cross"].IsShown()) << "a clunk, off the mark";
      }
    }
    ASSERT_TRUE(UnderThePointer(ring));
    EXPECT_TRUE(stage[safe + "while/holds/note"].IsShown()) << "the chime, on the mark";
    EXPECT_FALSE(stage[safe + "while/holds/cross"].IsShown());
    if (ring < 2) Click(safe + "down", 0.6f);
  }
  EXPECT_TRUE(stage.RunUntil([] { return Game()._save_scene[51] == 1; }, 3));
}

}  // namespace
