#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace framework {

/// A development tool that turns the spectrum of a clip into motor speeds for the current pad.
struct AudioFrequencyAnalyzer : engine::Component {
  static constexpr int FFTSamples = 1024;
  /// The low band ends, and the high band begins, at these frequencies in hertz.
  static constexpr float lowFrequencyThreshold = 500;
  static constexpr float highFrequencyThreshold = 1000;
  /// The one that started last.
  static engine::Ref<AudioFrequencyAnalyzer>& ins();

  engine::Sound audioClip;
  engine::SpectrumWindow FftWindow = engine::SpectrumWindow::kRectangular;
  FIELDS(audioClip, FftWindow)

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<float> spectrumData;
  /// For each bin, x is its value in the low band and y in the high band.
  std::vector<engine::Vec2> frequencyData;

  void OnFirstFrame() override;
  void OnFrame() override;

  void Play() { audioSource->Play(); }
  void TestPlay() { Start(&AudioFrequencyAnalyzer::IEGamepadVibrate); }
  /// Pauses the pad's motors.
  void Stop();
  /// Feeds the high band to both motors, an entry a frame.
  engine::Routine IEGamepadVibrate();
};

}  // namespace framework
