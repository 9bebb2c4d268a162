#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// Sound is mixed at this many samples a second, whatever the device takes.
inline constexpr int kOutputSampleRate = 48000;

/// An Ogg Vorbis file. It stays packed in memory: unpacked, a tune would take thirty times the room.
class SoundFile {
 public:
  /// A SceneError if the bytes are not mono or stereo Ogg Vorbis.
  SoundFile(std::string name, std::string bytes);

  const std::string name;
  const std::string bytes;
  /// In seconds.
  const double length;
};

/// Unpacks a file bit by bit, as left and right samples at the output rate.
class Decoder {
 public:
  explicit Decoder(std::shared_ptr<const SoundFile> file, double from_seconds = 0);
  ~Decoder();

  /// Gives how many samples it wrote: fewer than asked for only at the end, which a loop never reaches.
  size_t Read(std::span<Vec2> samples, bool loop);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
