/*
 * Plays a short two-tone clip through an AudioSource and checks both its clock and the samples a
 * device would get. Listen connects the mixer, then alternates one engine frame with one frame's
 * worth of mixing, so that both clocks advance together. Tests that run the stage alone, or call
 * Mix for a long stretch, let one clock get ahead of the other.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "support/engine/stage.h"

namespace engine {
namespace {

/// The clip is half a second of 750 Hz on the left and 1500 Hz on the right, at half strength and 44.1 kHz.
struct AudioTest : testing::Test {
  AudioSource& Open(const std::string& fields = "") {
    stage.Open("- {name: bell, with: [AudioSource: {clip: test/tones, " + fields + "}]}");
    return stage["bell"].Get<AudioSource>();
  }

  /// What a device would get during these frames.
  std::vector<Vec2> Listen(int frames) {
    constexpr int kPerFrame = kOutputSampleRate / 60;
    Shared<Audio>().Connect(&mixer);
    std::vector<Vec2> heard(static_cast<size_t>(frames) * kPerFrame);
    for (int i = 0; i < frames; ++i) {
      stage.Frames();
      mixer.Mix(std::span(heard).subspan(static_cast<size_t>(i) * kPerFrame, kPerFrame));
    }
    return heard;
  }

  static Vec2 Peak(const std::vector<Vec2>& samples) {
    Vec2 peak(0);
    for (const Vec2 sample : samples) peak = glm::max(peak, glm::abs(sample));
    return peak;
  }

  // Connect is given this address, so the mixer is declared before the stage and thus destroyed
  // after it.
  Mixer mixer;
  testing_support::Stage stage;
};

TEST_F(AudioTest, StartsEndsAndLoopsWithNoDevice) {
  AudioSource& source = Open();
  stage.Run(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  stage.Run(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  stage.Run(2.25f);
  // Four whole passes of the clip take 2 of the 2.25 seconds, which leaves 0.25 of the fifth.
  EXPECT_NEAR(source.Position(), 0.25, 0.001);

  source.Self().Hide();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.Self().Show();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, IsHeardAtItsVolumeAndPanUntilItsObjectGoes) {
  AudioSource& source = Open("volume: 0.5, pan: 0.5, loop: true");
  const Vec2 peak = Peak(Listen(5));
  // Half strength times the volume of 0.5 gives 0.25 on the right, and the pan halves the left
  // once more to 0.125.
  EXPECT_NEAR(peak.x, 0.125, 0.02);
  EXPECT_NEAR(peak.y, 0.25, 0.03);

  source.Self().Destroy();
  // This frame is thrown away because the sound may still fade in it; after it the silence must be
  // exact.
  Listen(1);
  EXPECT_EQ(Peak(Listen(2)), Vec2(0));
}

TEST_F(AudioTest, KeepsItsPitchAndNeverClicksAcrossBatchesAndLoops) {
  Open("loop: true");
  const std::vector<Vec2> heard = Listen(120);
  int rises = 0;
  float steepest = 0;
  for (size_t i = 100; i < heard.size(); ++i) {
    rises += heard[i - 1].x < 0 && heard[i].x >= 0;
    steepest = std::max(steepest, std::abs(heard[i].x - heard[i - 1].x));
  }
  // Two seconds of 750 Hz rise through zero 1500 times, so a lost or repeated stretch would change
  // the count, while a jump at a join would show in the steepest step.
  EXPECT_NEAR(rises, 1500, 2);
  EXPECT_LT(steepest, 0.075f) << "the tone itself climbs by 0.05 a sample";
}

TEST_F(AudioTest, PlaysOnceAndWholeWhicheverClockIsAhead) {
  const auto audible = [](const std::vector<Vec2>& samples) {
    return std::ranges::count_if(samples, [](Vec2 sample) { return sample != Vec2(0); });
  };
  AudioSource& source = Open();
  Shared<Audio>().Connect(&mixer);
  // The source's clock passes the end before the mixer is asked for anything, yet the half second
  // must still come out whole.
  stage.Run(1);
  EXPECT_NEAR(audible(Listen(60)), kOutputSampleRate / 2.0, 100) << "a device that lags";

  source.Play();
  stage.Frames();
  std::vector<Vec2> rushed(kOutputSampleRate);
  // One call takes a full second, twice the clip, while the engine has moved by one frame; the
  // frames that follow must not send the clip again.
  mixer.Mix(rushed);
  EXPECT_EQ(audible(Listen(60)), 0) << "a device that is ahead";
}

TEST_F(AudioTest, TheSpectrumPeaksAtEachChannelsTone) {
  const AudioSource& source = Open();
  stage.Run(0.2f);
  std::vector<float> bins(1024);
  for (int window = 0; window <= static_cast<int>(SpectrumWindow::kBlackmanHarris); ++window) {
    source.ReadSpectrum(bins, 1, static_cast<SpectrumWindow>(window));
    // With 1500 Hz in bin 64 a bin is 23.4375 Hz wide, which puts the 750 Hz of the left channel
    // in bin 32.
    EXPECT_EQ(std::ranges::max_element(bins) - bins.begin(), 64) << window;
  }
  source.ReadSpectrum(bins, 0, SpectrumWindow::kRectangular);
  EXPECT_NEAR(bins[32], 0.5, 0.03);
}

TEST_F(AudioTest, MissingAndDamagedClipsAreSceneErrors) {
  stage.Put("sounds/empty.ogg", "");
  stage.Put("sounds/cut.ogg", Sound("test/tones").File()->bytes.substr(0, 300));
  for (const char* name : {"nothing", "../sounds/test/tones", "empty", "cut"}) {
    EXPECT_THROW(Sound{name}, SceneError) << name;
  }
}

}  // namespace
}  // namespace engine
