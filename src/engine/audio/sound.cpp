/*
 * Turns a clip's name into a shared SoundFile, which is loaded on first use and then kept in the
 * library. Sounds of one name hold the same pointer, so comparing them compares pointers.
 */
#include "engine/audio/sound.h"

#include <map>

#include "engine/audio/decoder.h"
#include "engine/core/assets.h"

namespace engine {
namespace {

/// Each file is read once, when it is first named.
struct SoundLibrary {
  std::map<std::string, std::shared_ptr<const SoundFile>> files;
};

}  // namespace

Sound::Sound(std::string_view name) {
  const std::string asset = fmt::format("sounds/{}.ogg", name);
  if (!Shared<Assets>().Has(asset)) throw SceneError("there is no sound \"{}\"", name);
  // If loading throws, the slot stays null and the next request tries again.
  auto& file = Shared<SoundLibrary>().files[asset];
  if (!file) file = std::make_shared<SoundFile>(std::string(name), Shared<Assets>().Read(asset));
  file_ = file;
}

std::string_view Sound::Name() const { return file_ ? file_->name : std::string_view(); }

double Sound::Length() const { return file_ ? file_->length : 0; }

void FieldCodec<Sound>::Read(Sound& sound, const Node& node, Reader& reader) {
  std::string name;
  ReadValue(name, node, reader);
  // If the name is refused, `sound` keeps its old value.
  reader.Try(node, [&] { sound = Sound(name); });
}

}  // namespace engine
