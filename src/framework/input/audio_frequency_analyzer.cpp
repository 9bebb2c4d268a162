/*
 * Reads the clip's spectrum on each frame while it plays, sorts it into a low and a high band, and
 * on command feeds the high band to the pad's motors. OnFirstFrame creates the source and sizes
 * both buffers, OnFrame refreshes them, and IEGamepadVibrate walks frequencyData while that goes
 * on. The developer commands reach the component through ins().
 */
#include "framework/input/audio_frequency_analyzer.h"

#include "engine/core/commands.h"
#include "engine/core/core.h"
#include "engine/input/input.h"

namespace framework {

using namespace engine;

Ref<AudioFrequencyAnalyzer>& AudioFrequencyAnalyzer::ins() { return Shared<Ref<AudioFrequencyAnalyzer>>(); }

void AudioFrequencyAnalyzer::OnFirstFrame() {
  ins() = this;
  audioSource = Self().Add<AudioSource>();
  audioSource->clip = audioClip;
  // Play dereferences audioSource, so the source has to be added first.
  Play();
  spectrumData.assign(FFTSamples, 0);
  frequencyData.assign(FFTSamples, Vec2(0));
}

void AudioFrequencyAnalyzer::OnFrame() {
  if (!audioSource->IsPlaying()) return;
  audioSource->ReadSpectrum(spectrumData, 0, FftWindow);

  constexpr int kHalf = FFTSamples / 2;
  constexpr auto kOffset = static_cast<int>(kHalf * highFrequencyThreshold / kOutputSampleRate);
  for (int i = 0; i < FFTSamples; ++i) {
    // Bin i stands for rate * i / 1024 hertz: at a rate of 48000, bin 10 is 468.75. The upper half
    // counts as 0 and so takes the low branch.
    const float frequency = i < kHalf ? static_cast<float>(kOutputSampleRate * i) / FFTSamples : 0;
    if (frequency < lowFrequencyThreshold) {
      frequencyData[i] = {spectrumData[i], 0};
    } else if (frequency > highFrequencyThreshold) {
      const int shifted = std::min(kOffset + i, kHalf - 1);
      frequencyData[shifted] = {0, spectrumData[shifted]};
    }
  }
}

void AudioFrequencyAnalyzer::Stop() {
  if (Pad* pad = Shared<Input>().CurrentPad()) pad->rumble_paused = true;
}

Routine AudioFrequencyAnalyzer::IEGamepadVibrate() {
  log::Info("{}", frequencyData.size());
  // Visits 0, 1, 4, 7, 10, 11, 14 and so on, four entries in every ten.
  for (size_t i = 0; i < frequencyData.size(); i += i % 10 == 0 ? 1 : 3) {
    if (Pad* pad = Shared<Input>().CurrentPad()) {
      pad->low_motor = pad->high_motor = frequencyData[i].y;
      pad->rumble_paused = false;
    }
    co_await NextFrame();
  }
  Stop();
}

namespace {

AudioFrequencyAnalyzer& Started() {
  if (!AudioFrequencyAnalyzer::ins()) throw SceneError("no AudioFrequencyAnalyzer has started");
  return *AudioFrequencyAnalyzer::ins();
}

}  // namespace

DEVELOPER_COMMAND("Test", [] { Started().Play(); });
DEVELOPER_COMMAND("TestPlay", [] { Started().TestPlay(); });
DEVELOPER_COMMAND("TestStop", [] { Started().Stop(); });

COMPONENTS(AudioFrequencyAnalyzer)

}  // namespace framework
