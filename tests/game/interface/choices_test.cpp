/*
 * Shows a question with as many answers as the interface has entries, then steps the pad's
 * highlight through them and listens for a sound at each step. Afterwards it gives the asset check
 * a question with one answer too many and expects a fault. Both questions come from one builder,
 * so the key list must hold at least one key more than there are entries.
 */
#include "game/interface/choices.h"

#include <fmt/ranges.h>

#include "engine/scene/check.h"
#include "game/playing.h"
#include "support/engine/listening.h"

namespace {

using testing_support::Loudness;
using testing_support::Playing;
using namespace engine;
using state::Game;

/// Answers that the interface table has.
constexpr std::array<const char*, 5> kKeys{"Captain", "Seaweed", "Tuppence", "ThrowAgain", "ThatWillDo"};

/// A question with so many answers, each of which shows "a".
std::string Question(int answers) {
  // The count must not exceed the size of kKeys, or the range runs past its end; the test asserts
  // this before its first call.
  std::vector<std::string> keys(kKeys.begin(), kKeys.begin() + answers);
  return fmt::format("{{name: ask, active: false, with: [showOption: {{_text: [{}], _optionShow: [{}]}}]}}",
                     fmt::join(keys, ", "), fmt::join(std::vector<std::string>(answers, "../a"), ", "));
}

struct Choices : Playing {
  void Stick(float y) {
    Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, y});
    stage.Frames(2);
  }
  /// Which answer the highlight is drawn on, or -1.
  int Highlighted() {
    int found = -1;
    for (int i = 0; i < interface::option::kEntries; ++i) {
      // A later match replaces an earlier one, so of two highlights the higher index is reported.
      if (stage[fmt::format("Canvas/option/{}", i)].Child(0).IsActive()) found = i;
    }
    return found;
  }
};

TEST_F(Choices, EveryAnswerThatTheCheckAllowsIsDrawnAndEachPadMoveIsHeard) {
  constexpr int kMost = interface::option::kEntries;
  ASSERT_LE(kMost, std::ssize(kKeys) - 1);
  StartInPlace("\n    - " + Question(kMost) + "\n    - {name: a, active: false}\n");
  Shared<Input>().Inject(event::PadAdded{});
  Stick(-1);
  Stick(0);
  stage.Run(0.3f);
  ASSERT_TRUE(Game().UsesPad());

  stage["scene/ask"].Show();
  stage.Run(0.3f);
  for (int i = 0; i < kMost; ++i) EXPECT_TRUE(Sees(fmt::format("Canvas/option/{}", i))) << i;
  EXPECT_EQ(Highlighted(), 0);
  Loudness("select");
  for (int answer = 1; answer < kMost; ++answer) {
    // A sound left over from the step before would be measured in place of the new one, so each
    // push waits for silence.
    ASSERT_TRUE(stage.RunUntil([] { return Loudness("select") == 0; }, 3)) << "the last sound is over";
    Stick(-1);
    EXPECT_EQ(Highlighted(), answer);
    EXPECT_NEAR(Loudness("select"), 1, 0.01) << "at the effects' volume";
    // The stick returns to rest so that the next -1 is a fresh push, worth one answer.
    Stick(0);
    stage.Run(1);
  }

  // Each entry takes one line and the question is the third, hence the 3 in the expected fault.
  stage.Put("scenes/bad.yaml", "- {name: first}\n- {name: a}\n- " + Question(kMost + 1));
  std::vector<std::string> faults;
  for (const Fault& fault : CheckAssets()) faults.push_back(fault.ToString());
  EXPECT_THAT(faults, testing::Contains(testing::AllOf(testing::HasSubstr("scenes/bad.yaml:3: "),
                                                       testing::HasSubstr("room for 4 answers"))));
}

}  // namespace
