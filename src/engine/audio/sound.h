#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"

namespace engine {

class SoundFile;

/// A clip: assets/sounds/NAME.ogg. Scene files give its name.
class Sound {
 public:
  /// No sound.
  Sound() = default;
  /// A SceneError if there is no such clip, or it is not Ogg Vorbis.
  explicit Sound(std::string_view name);

  explicit operator bool() const { return file_ != nullptr; }
  /// Empty for no sound.
  std::string_view Name() const;
  /// In seconds.
  double Length() const;
  const std::shared_ptr<const SoundFile>& File() const { return file_; }

  bool operator==(const Sound&) const = default;

 private:
  std::shared_ptr<const SoundFile> file_;
};

template <>
struct FieldCodec<Sound> {
  static std::string Name() { return "sound"; }
  static void Read(Sound& sound, const Node& node, Reader& reader);
};

}  // namespace engine
