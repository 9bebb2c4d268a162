// The scene's conversation: lines that the game says of itself wait for the one in hand to be read, and the
// player's own press cuts it short.

#include "engine/text/label.h"
#include "game/interface/speech_bubble.h"
#include "game/state/game_manager.h"
#include "playing.h"

namespace {

using namespace engine;

struct Conversations : testing_support::Playing {
  void SetUp() override {
    StartInPlace(R"(
    - {name: first, active: false, with: [Say: {lines: ["208", "107"]}]}
    - {name: second, active: false, with: [Say: {lines: ["603"]}]}
    - {name: third, active: false, with: [Say: {lines: ["601"]}]}
)");
  }

  /// The line in the bubble, as far as it has been typed; empty when none is up.
  std::string Shown() {
    const Object& bubble = stage["scene/conversation/bubble"];
    if (!bubble.IsActive() || bubble.ChildCount() == 0) return {};
    std::string text = bubble.Child(0).Child(0).Child("Text").Get<Label>().text;
    std::erase(text, '\n');
    return text;
  }

  static std::string Line(const char* id) { return state::Game()._array_chat.Last(id, ""); }
};

TEST_F(Conversations, WaitForTheLineInHandToBeReadUnlessThePlayerPresses) {
  stage["scene/first"].Show();
  stage.Run(0.5f);
  ASSERT_TRUE(Line("208").starts_with(Shown()) && !Shown().empty());

  // The game begins another: the first line is typed out and stays its whole time.
  stage["scene/second"].Show();
  const float reading = 2 + 0.05f * static_cast<float>(Line("208").size());
  std::string last;
  for (float left = reading - 0.8f; left > 0; left -= kFixedStep) {
    stage.Frames();
    if (!Shown().empty()) last = Shown();
  }
  EXPECT_EQ(last, Line("208")) << "read whole, and still up";
  ASSERT_TRUE(stage.RunUntil([&] { return Line("603").starts_with(Shown()) && !Shown().empty(); }, 2));
  stage.Run(0.3f);
  EXPECT_TRUE(Line("603").starts_with(Shown())) << "what was left of the first gave way to the second";

  // A press of the player's cuts the line in hand at once.
  testing_support::ClickAt(stage, Vec2(-6, -4));
  stage["scene/third"].Show();
  stage.Run(0.3f);
  EXPECT_TRUE(Line("601").starts_with(Shown()) && !Shown().empty()) << "\"" << Shown() << '"';
}

}  // namespace
