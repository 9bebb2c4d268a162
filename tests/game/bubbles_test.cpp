// The picture bubbles.

#include "engine/graphics/sprite_renderer.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;

TEST(PictureBubbles, ShowTheirPictureForTheirTimeAndAreMadeOnce) {
  for (const int type : {0, 1}) {
    SCOPED_TRACE(type);
    testing_support::Stage stage;
    stage.Open(fmt::format(R"(
- {{name: game, with: [GameManager]}}
- {{name: bubble, active: false, at: [2, 1], with: [showChatPic: {{_picName: heart, _type: {}, _scale: [1.5, 1.5], _waitingTime: 1}}]}})",
                           type));
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
    for (int time = 0; time < 2; ++time) {
      stage["bubble"].Show();
      stage.Run(0.5f);
      Object& background = stage["bubble"].Child(0);
      EXPECT_EQ(background.Name(), fmt::format("chatPicBg{}", type + 1));
      EXPECT_EQ(background.LocalScale().x, 1.5f);
      Object& picture = background.Child("body/heart");
      EXPECT_EQ(picture.Get<SpriteRenderer>().sprite.Name(), "UI/chatPic#heart");
      EXPECT_TRUE(picture.IsActive());
      EXPECT_EQ(stage["bubble"].ChildCount(), 1);
      stage.Run(0.6f);
      EXPECT_FALSE(stage["bubble"].IsActive());
    }
  }
}

}  // namespace
