/*
 * Starts and stops one sound and works out how loud it is in each channel. Play hands the source
 * to Audio, which moves its position on; Stop only clears the source's own state, and Audio drops
 * it at the next end of a frame. ReadSpectrum decodes the latest stretch anew with a decoder of
 * its own.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/core.h"

namespace engine {

void AudioSource::OnActivate() {
  if (play_on_activate) Play();
}

void AudioSource::Play() {
  // An earlier component of an object that is being shown may start it, ahead of its own activation.
  if (clip && IsEnabled() && Self().IsActive()) Shared<Audio>().Start(*this);
}

void AudioSource::Stop() {
  take_ = 0;
  position_ = 0;
}

Vec2 AudioSource::Gain() const {
  // Pan only weakens the far side: at full volume, 0.5 gives left 0.5 and right 1.
  return glm::clamp(Vec2(1 - pan, 1 + pan), 0.f, 1.f) * glm::clamp(volume, 0.f, 1.f);
}

void AudioSource::ReadSpectrum(std::span<float> bins, int channel, SpectrumWindow window) const {
  std::vector<Vec2> stereo(2 * bins.size(), Vec2(0));
  if (IsPlaying()) {
    // Early in a sound, less has been played than is asked for: with 512 bins and 300 samples
    // played, 724 zeros come first.
    const size_t played = std::min(stereo.size(), static_cast<size_t>(position_ * kOutputSampleRate));
    Decoder(playing_.File(), position_ - 1.0 * played / kOutputSampleRate)
        .Read(std::span(stereo).last(played), loop);
  }
  const int side = channel == 0 ? 0 : 1;
  std::vector<float> samples;
  samples.reserve(stereo.size());
  for (const Vec2 sample : stereo) samples.push_back(sample[side] * Gain()[side]);
  TakeSpectrum(samples, window, bins);
}

COMPONENTS(AudioSource)

}  // namespace engine
