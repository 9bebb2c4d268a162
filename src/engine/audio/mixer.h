#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/decoder.h"

namespace engine {

/// One playing sound, as the game wants it heard.
struct Cue {
  std::uint64_t take = 0;
  std::shared_ptr<const SoundFile> file;
  /// Left and right.
  Vec2 gain{0};
  bool loop = false;
  /// It is over by the game's clock. The device lags a little, and may play out what is left.
  bool played_out = false;
};

/// Sums sounds for a device. The game's thread calls Follow, and the device's thread Mix.
class Mixer {
 public:
  /// Starts the cues that are new, adjusts the others, and fades out whatever is no longer listed.
  void Follow(std::span<const Cue> cues);
  void Mix(std::span<Vec2> samples);
  /// How loud each file is being played, by its name: the louder channel of its loudest voice, as last mixed.
  std::map<std::string, float, std::less<>> Levels();

 private:
  struct Voice {
    std::unique_ptr<Decoder> decoder;
    Cue cue;
    /// Glides to the cue's gain, since a jump would click.
    Vec2 gain{0};
    bool ended = false;
  };

  std::mutex mutex_;
  std::map<std::uint64_t, Voice> voices_;
  std::vector<Vec2> unpacked_;
};

}  // namespace engine
