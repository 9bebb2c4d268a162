// The kit's tweens played on a box: how each style runs, and what turning one round or playing it again does.

#include "compliance/tween/tweens.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine/stage.h"

namespace compliance {
namespace {

using testing_support::Stage;

// A single box with a sprite, put at the origin, so that X and Alpha read directly what a tween
// has written.
struct Tweens : testing::Test {
  void SetUp() override {
    stage.Open("[{name: box, image: \"UI/hints#ring\"}]");
    box().SetLocalPosition(Vec3(0));
  }

  Object& box() { return stage["box"]; }
  float Alpha() { return box().Get<SpriteRenderer>().color.a; }
  float X() { return box().LocalPosition().x; }

  Stage stage;
};

TEST_F(Tweens, EachStyleAndEachWayOfPlayingMovesItsValueAsItSays) {
  struct Row {
    const char* what;
    std::function<void()> play;
  };
  // The rows share one box and run in this order, so a row starts from what the last one left.
  // Replay relies on this: Toggle leaves the box at x 10, and Replay's tween to 20 therefore
  // starts from 10.
  const std::vector<Row> rows{
      {"a scene's own alpha tween, on Loop, from its fields",
       [&] {
         box().Get<SpriteRenderer>().color.a = 1;
         // The fields are set in the callback, before the tween first runs, as a scene file would
         // set them.
         AntiTweenAlpha& tween = box().Add<AntiTweenAlpha>([](AntiTweenAlpha& tween) {
           tween.from = 0;
           tween.to = 1;
           tween.style = AntiTweener::Style::Loop;
         });
         stage.Frames();
         EXPECT_NEAR(Alpha(), 0, 0.02f) << "it applies its very first value";
         stage.Run(0.5f);
         EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
         // 0.5 s and 0.75 s make 1.25 s of a one-second loop, a quarter into the second round.
         // Another whole second below lands on the same value.
         stage.Run(0.75f);
         EXPECT_NEAR(Alpha(), 0.25f, 0.03f) << "past the end it starts again";
         EXPECT_TRUE(tween.IsPlaying());
         stage.Run(1);
         EXPECT_NEAR(Alpha(), 0.25f, 0.03f) << "for as long as it is on";
         // A looping tween does not end by itself; left in place it would go on writing the alpha
         // during the later rows.
         tween.Destroy();
       }},
      {"PingPong",
       [&] {
         AntiTweenPosition& tween = AntiTweenPosition::Begin(box(), 1, Vec3(10, 0, 0));
         tween.SetLoopType(AntiTweener::Style::PingPong);
         // The way there and back takes two seconds. At 0.9 s x is 9; at 1.2 s it has turned and
         // is 8; at 1.9 s it is 1; at 2.2 s it has turned again and is 2.
         stage.Run(0.9f);
         EXPECT_NEAR(X(), 9, 0.3f);
         stage.Run(0.3f);
         EXPECT_NEAR(X(), 8, 0.3f) << "it turned at the end";
         EXPECT_FALSE(tween.IsForward());
         stage.Run(0.7f);
         EXPECT_NEAR(X(), 1, 0.3f);
         stage.Run(0.3f);
         EXPECT_NEAR(X(), 2, 0.3f) << "and at the start";
         EXPECT_TRUE(tween.IsForward());
         tween.Stop();
       }},
      {"Toggle",
       [&] {
         box().SetLocalPosition(Vec3(0));
         AntiTweenPosition& tween = AntiTweenPosition::Begin(box(), 1, Vec3(10, 0, 0));
         int finished = 0;
         tween.SetOnFinished([&] { ++finished; });
         // After 0.4 s x is about 4. Turned round, it needs another 0.4 s to get back, so 0.2 s
         // shows it on the way and 0.5 s more brings it to rest at exactly 0. Arriving at the
         // start counts as finishing.
         stage.Run(0.4f);
         tween.Toggle();
         stage.Run(0.2f);
         EXPECT_LT(X(), 4) << "turned round half way";
         stage.Run(0.5f);
         EXPECT_EQ(X(), 0) << "back at the start, where it ends";
         EXPECT_EQ(finished, 1);
         EXPECT_FALSE(tween.IsPlaying());
         tween.Toggle();
         stage.Run(1.2f);
         EXPECT_EQ(X(), 10) << "from the start it sets out forward";
       }},
      {"Replay",
       [&] {
         AntiTweenPosition& tween = AntiTweenPosition::Begin(box(), 1, Vec3(20, 0, 0));
         stage.Run(1.2f);
         ASSERT_EQ(X(), 20);
         tween.Replay();
         EXPECT_NEAR(X(), 10, 0.01f) << "from the beginning again";
         stage.Run(0.5f);
         EXPECT_NEAR(X(), 15, 0.3f);
         // The second argument is the share of the way still to go: 20 less a quarter of 10 is
         // 17.5. The value is applied at once, before a frame runs, and the remaining 0.25 s fit
         // into the 0.3 s below.
         tween.Replay(false, 0.25f);
         EXPECT_NEAR(X(), 17.5f, 0.01f) << "forward, with a quarter of the way to go";
         EXPECT_TRUE(tween.IsForward());
         stage.Run(0.3f);
         EXPECT_EQ(X(), 20);
       }},
      {"Begin with no time",
       [&] {
         // With no length the end value is written inside Begin, so no frame is needed and nothing
         // is left playing.
         AntiTweenAlpha& tween = AntiTweenAlpha::Begin(box(), 0, 0.5f);
         EXPECT_EQ(Alpha(), 0.5f);
         EXPECT_FALSE(tween.IsPlaying());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.play();
  }
}

}  // namespace
}  // namespace compliance
