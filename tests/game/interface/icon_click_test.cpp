// A press on a hint icon, or on the bag's, anywhere on it as it is drawn, walks nobody: what the icon
// begins is all that happens, and once it is over the characters stand where it left them.

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/played_scene.h"
#include "game/state/game_manager.h"

namespace {

using namespace engine;
using testing_support::PlayedScene;

/// The shown pictures at and below an object, as one box in the world.
Box DrawnBox(Object& object) {
  std::optional<Box> all;
  object.ForEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    const std::optional<Box> own = sprite.Self().IsActive() ? sprite.Bounds() : std::nullopt;
    if (!own) return;
    const Box box = own->Through(sprite.Self().ToWorld());
    all = all ? Box{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
  });
  return all.value();
}

TEST_F(PlayedScene, APressNearTheEdgeOfAHintOrTheBagIsTakenByItAndWalksNobody) {
  Arrive("1");
  Object& boy = *state::Game()._boy;
  Object& hint = stage["scene/timetable/hint"];
  // He is sent off to the left, and the timetable's hint shows on the way.
  ClickAt(CurrentView().ToScreen(Vec2(-7, -3.6f)), 0);
  ASSERT_TRUE(stage.RunUntil([&] { return hint.IsActive(); }, 5));
  stage.Run(0.4f);
  ASSERT_TRUE(hint.IsActive());
  const Box drawn = DrawnBox(hint);
  // Just inside the drawn disc, below and to the right of its middle, where the floor lies behind.
  const Vec2 edge = drawn.Center() + 0.85f * drawn.Extent() / 2.f * glm::normalize(Vec2(1, -1));
  ClickAt(CurrentView().ToScreen(edge), 0.2f);
  EXPECT_FALSE(hint.IsActive()) << "the hint took the press";
  ASSERT_TRUE(stage.RunUntil([&] { return state::Game()._playerCanMove(); }, 5));
  stage.Run(1.5f);
  const Vec2 stood = boy.Position();
  EXPECT_NEAR(stood.x, stage["scene/timetable"].Position().x + 1, 0.2f) << "he stands beside the timetable";

  // The bag's icon, pressed near its corner, opens the bag; closed again, the bag leaves him where he was.
  Object& bag_icon = stage["Canvas/bagIcon"];
  ASSERT_TRUE(stage.RunUntil([&] { return bag_icon.IsActive(); }, 5));
  const Box icon = DrawnBox(bag_icon);
  const Vec2 corner = icon.Center() + 0.85f * icon.Extent() / 2.f * glm::normalize(Vec2(-1, 1));
  ClickAt(CurrentView().ToScreen(corner));
  EXPECT_TRUE(stage["Canvas/bag"].IsActive());
  Click("Canvas/bag/close");
  stage.Run(1.5f);
  EXPECT_FALSE(stage["Canvas/bag"].IsActive());
  EXPECT_LT(glm::distance(Vec2(boy.Position()), stood), 0.05f);
}

}  // namespace
