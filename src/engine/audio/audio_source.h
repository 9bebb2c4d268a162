#pragma once

#include <span>

#include "engine/audio/decoder.h"
#include "engine/audio/sound.h"
#include "engine/audio/spectrum.h"
#include "engine/core/component.h"

namespace engine {

/// Plays one sound at a time, while it is active. The fields may be written at any moment; they are heard
/// from the end of the frame.
class AudioSource : public Component {
 public:
  /// What the next Play() plays.
  Sound clip;
  bool play_on_activate = true;
  bool loop = false;
  /// Counts as 0 below 0, and as 1 above 1.
  float volume = 1;
  /// From -1, left only, to 1, right only.
  float pan = 0;
  FIELDS(clip, play_on_activate, loop, volume, pan)

  /// Starts from the beginning. Does nothing without a clip, or while the source is not active.
  void Play();
  void Stop();
  /// Goes by the frames' clock, so it is the same with and without a device.
  bool IsPlaying() const { return take_ != 0; }
  /// Seconds into the sound.
  double Position() const { return position_; }
  /// Sets `volume`, brought within 0 to 1.
  void SetVolume(float value) { volume = glm::clamp(value, 0.f, 1.f); }

  /// The strength of each frequency in what the left (0) or right (1) channel has just played. The bins
  /// divide 0 Hz to half of kOutputSampleRate evenly; a full sine under no window gives 1.
  void ReadSpectrum(std::span<float> bins, int channel, SpectrumWindow window) const;

  void OnActivate() override;
  void OnDeactivate() override { Stop(); }

 private:
  friend class Audio;

  /// Volume and pan, as factors for the left and the right channel.
  Vec2 Gain() const;

  Sound playing_;
  /// Tells one playing from every other; 0 while silent.
  std::uint64_t take_ = 0;
  double position_ = 0;
};

}  // namespace engine
