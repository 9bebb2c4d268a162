#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace engine {

/// Keeps the time of all playing sources: `Shared<Audio>()`. Nothing is unpacked until a host connects a
/// mixer.
class Audio {
 public:
  Audio();

  /// Tells the mixer what to play at the end of every frame. Null disconnects it.
  void Connect(Mixer* mixer) { mixer_ = mixer; }

 private:
  friend class AudioSource;

  void Start(AudioSource& source);
  void EndFrame();

  std::vector<Ref<AudioSource>> sources_;
  std::vector<Cue> cues_;
  std::uint64_t takes_ = 0;
  Mixer* mixer_ = nullptr;
};

}  // namespace engine
