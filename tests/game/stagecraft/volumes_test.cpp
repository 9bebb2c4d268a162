#include "support/engine/listening.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

using testing_support::Loudness;

/// Every track and effect is authored at full volume, so what is heard is the setting.
class Volumes : public testing::Test {
 protected:
  static constexpr float kSlack = 0.03f;

  /// Whether the clip comes to be heard at that level within the time, give or take what a slider moved by
  /// hand is off by.
  testing::AssertionResult Hears(std::string_view clip, float level, float seconds) {
    Loudness(clip);
    const double until = engine::Time().now + seconds;
    float heard = 0;
    do {
      player.stage().Frames();
      heard = Loudness(clip);
    } while (std::abs(heard - level) > kSlack && engine::Time().now < until);
    if (std::abs(heard - level) <= kSlack) return testing::AssertionSuccess();
    return testing::AssertionFailure() << clip << " is heard at " << heard;
  }
  void OpenSettings() {
    player.OpenMenu();
    player.Press("Canvas/menu/button/setting");
  }

  Player player{kMouseWay.make(), 7};
};

TEST_F(Volumes, TheMusicFollowsTheSliderWithinASecondAtTheTitleAndInAPlayScene) {
  player.Launch();
  EXPECT_TRUE(Hears("music/title", 1, 2));
  player.Press("scene/title/buttons/setting");
  player.SetVolume("bgm", 0);
  EXPECT_TRUE(Hears("music/title", 0, 1));
  player.Close("Canvas/setting");

  // The volume saved with the settings holds from the start.
  player.Quit();
  player.Launch();
  EXPECT_TRUE(Hears("music/title", 0, 2)) << "the title stays silent";
  player.NewGame();
  player.SkipOpening();
  player.ArriveIn("1");
  EXPECT_TRUE(Hears("music/promenade", 0, 2));
  OpenSettings();
  player.SetVolume("bgm", 40);
  EXPECT_TRUE(Hears("music/promenade", 0.4f, 1));
}

TEST_F(Volumes, EffectsOfTheRootAndOfTheSceneFollowTheSlider) {
  player.Launch();
  player.NewGame();
  player.SkipOpening();
  player.ArriveIn("1");
  OpenSettings();
  player.SetVolume("sound", 30);
  player.Close("Canvas/setting");
  if (player.Sees("Canvas/menu")) player.Close("Canvas/menu");

  player.StartUsing("lantern");
  EXPECT_TRUE(Hears("pickup", 0.3f, 3)) << "the bag's sound, which the root holds";
  player.WaitUntilFree();
  player.Give("lamp", 0);
  EXPECT_TRUE(Hears("flame", 0.3f, 3)) << "a sound of the scene";
}

}  // namespace
}  // namespace walkthrough
