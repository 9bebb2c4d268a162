// Speech bubbles lie whole on the screen, whoever speaks and wherever the camera is; a tail may point off.

#include <fmt/format.h>

#include <string>

#include "engine/graphics/box.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/state/game_manager.h"
#include "playing.h"

namespace {

using namespace engine;

struct BubblesOnTheScreen : testing_support::Playing {
  /// Puts the speaker at a share of the screen's width and height, from its bottom left, and has it speak.
  void SpeakAt(Vec2 shares) {
    Object& speaker = stage["scene/speaker"];
    speaker.Hide();
    const View view = CurrentView();
    speaker.MoveTo(view.ToWorld(view.picture.At(shares)));
    speaker.Show();
    stage.Run(0.6f);
  }

  /// Where the bubble's body is drawn, in pixels of the screen.
  Box Drawn() {
    const Object& bg = stage["scene/speaker"].Child(0).Child(0).Child("bg");
    const Box world = bg.Get<SpriteRenderer>().Bounds()->Through(bg.ToWorld());
    const View view = CurrentView();
    return {view.ToScreen(world.min), view.ToScreen(world.max)};
  }

  /// Whether the whole body lies within the picture, and the picture shows it there: just inside the middle
  /// of each of its four edges the screen is as light as the bubble.
  testing::AssertionResult LiesWhole() {
    const Box drawn = Drawn();
    const Box picture = CurrentView().picture;
    if (drawn.min.x < picture.min.x || drawn.min.y < picture.min.y || drawn.max.x > picture.max.x ||
        drawn.max.y > picture.max.y)
      return testing::AssertionFailure() << fmt::format("drawn from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                                        drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y);
    const Picture seen = Snapshot();
    constexpr float kInside = 5;
    const Vec2 middle = drawn.Center();
    for (const Vec2 point : {Vec2(drawn.min.x + kInside, middle.y), Vec2(drawn.max.x - kInside, middle.y),
                             Vec2(middle.x, drawn.min.y + kInside), Vec2(middle.x, drawn.max.y - kInside)}) {
      const Color pixel = seen.At(static_cast<int>(point.x), seen.size.y - 1 - static_cast<int>(point.y));
      if ((pixel.r + pixel.g + pixel.b) / 3 < 0.7f)
        return testing::AssertionFailure() << fmt::format("dark at ({:.0f}, {:.0f})", point.x, point.y);
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(BubblesOnTheScreen, LieWholeOnItForSpeakersAtItsEdgesAndCorners) {
  StartInPlace(R"(
    - {name: speaker, active: false, with: [showChat: {_num: "5602"}]}
)");
  struct Case {
    const char* where;
    Vec2 shares;
  };
  for (const auto& [where, shares] :
       {Case{"top left", {0.01f, 0.99f}}, Case{"top", {0.5f, 0.99f}}, Case{"top right", {0.99f, 0.99f}},
        Case{"right", {0.995f, 0.5f}}, Case{"bottom right", {0.99f, 0.01f}}, Case{"bottom", {0.5f, 0.005f}},
        Case{"bottom left", {0.01f, 0.01f}}, Case{"left", {0.005f, 0.5f}},
        Case{"above the top", {0.3f, 1.2f}}, Case{"off to the right", {1.1f, 0.7f}}}) {
    SCOPED_TRACE(where);
    SpeakAt(shares);
    EXPECT_TRUE(LiesWhole());
  }

  // A speaker in the middle keeps the bubble where it belongs, over its head.
  SpeakAt({0.5f, 0.5f});
  EXPECT_NEAR(Drawn().Center().x, CurrentView().ToScreen(Vec2(stage["scene/speaker"].Position())).x, 1);
  EXPECT_GT(Drawn().min.y, CurrentView().ToScreen(Vec2(stage["scene/speaker"].Position())).y);
}

TEST_F(BubblesOnTheScreen, StayWholeOnItInEveryLanguageAndAsTheCameraMoves) {
  StartInPlace(R"(
    - {name: speaker, active: false, with: [showChat: {_num: "5602"}]}
)");
  for (int language = 0; language < 9; ++language) {
    SCOPED_TRACE(fmt::format("language {}", language));
    state::Game()._language = language;
    state::Game()._loadCSV();
    SpeakAt({0.98f, 0.98f});
    EXPECT_TRUE(LiesWhole());
  }

  // The camera moves on while the line is up: the bubble follows the screen, not the world.
  state::Game()._language = 1;
  state::Game()._loadCSV();
  SpeakAt({0.5f, 0.9f});
  Object& camera = Camera::Current()->Self();
  const Vec2 before = CurrentView().center;
  camera.MoveTo(Vec2(camera.Position()) + Vec2(-3, -2));
  stage.Frames(2);
  ASSERT_EQ(CurrentView().center, before + Vec2(-3, -2));
  EXPECT_TRUE(LiesWhole());
}

}  // namespace
