/*
 * Checks Ogg Vorbis bytes when a SoundFile is built, then unpacks them on demand as stereo samples
 * at the output rate. Read draws from an SDL audio stream; while that holds too little,
 * UnpackBatch decodes another 25th of a second into it. At the end of the file, or on a failure,
 * `ended` stops the decoding and Read gives what the stream still holds. The packed bytes are read
 * in place, so State keeps its SoundFile alive.
 */
#include "engine/audio/decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <vector>

#include "engine/core/error.h"

namespace engine {
namespace {

/// The resampler starts each batch on a whole sample, so a batch must be a whole number of samples at both
/// rates. A 25th of a second is, at all the usual ones.
constexpr int kBatchesPerSecond = 25;

/// The resampler holds its last samples back even when it is flushed. This much silence pushes them out.
constexpr size_t kRunOut = 1024;

/// libvorbisfile, reading from memory.
class Vorbis {
 public:
  Vorbis(const std::string& name, const std::string& bytes) {
    using Source = SDL_RWops*;
    const ov_callbacks callbacks{[](void* to, size_t size, size_t count, void* from) {
                                   return SDL_RWread(Source(from), to, size, count);
                                 },
                                 [](void* in, ogg_int64_t offset, int whence) {
                                   return SDL_RWseek(Source(in), offset, whence) < 0 ? -1 : 0;
                                 },
                                 nullptr, [](void* in) { return static_cast<long>(SDL_RWtell(Source(in))); }};
    // SDL reads these bytes without copying them, so they must outlive this object. An empty
    // string gives null, which throws below.
    source_.reset(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!source_ || ov_open_callbacks(source_.get(), &file_, nullptr, 0, callbacks) != 0) {
      throw SceneError("the sound \"{}\" is not Ogg Vorbis", name);
    }
  }
  Vorbis(const Vorbis&) = delete;
  // Runs while source_ still exists. The close callback is null because source_ frees itself
  // afterwards.
  ~Vorbis() { ov_clear(&file_); }

  int Rate() { return static_cast<int>(ov_info(&file_, -1)->rate); }
  int Channels() { return ov_info(&file_, -1)->channels; }
  double Length() { return ov_time_total(&file_, -1); }
  bool Seek(double seconds) { return ov_time_seek(&file_, seconds) == 0; }

  /// Appends up to `most` samples. False at the end, or where the file is damaged.
  bool Append(std::vector<Vec2>& samples, size_t most) {
    float** channels = nullptr;
    const long count = ov_read_float(&file_, &channels, static_cast<int>(most), nullptr);
    // Mono has only channel 0, so `right` is 0 as well and both sides get the same sample.
    const int right = Channels() - 1;
    for (long i = 0; i < count; ++i) samples.emplace_back(channels[0][i], channels[right][i]);
    return count > 0;
  }

 private:
  std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source_{nullptr, SDL_RWclose};
  OggVorbis_File file_{};
};

double MeasureLength(const std::string& name, const std::string& bytes) {
  Vorbis vorbis(name, bytes);
  if (vorbis.Channels() > 2) throw SceneError("the sound \"{}\" has more than two channels", name);
  if (vorbis.Length() <= 0) throw SceneError("the sound \"{}\" is empty", name);
  return vorbis.Length();
}

}  // namespace

// Measures the members, since the parameters have been moved from by then.
SoundFile::SoundFile(std::string name, std::string bytes)
    : name(std::move(name)), bytes(std::move(bytes)), length(MeasureLength(this->name, this->bytes)) {}

struct Decoder::State {
  explicit State(std::shared_ptr<const SoundFile> sound) : file(std::move(sound)) {}

  void UnpackBatch(bool loop) {
    // At 44100 this is 1764 samples, which become 1920 at 48000. A rate below 25 would divide to
    // 0, so it asks for 1.
    const size_t wanted = vorbis.Rate() / kBatchesPerSecond + (vorbis.Rate() < kBatchesPerSecond);
    batch.clear();
    while (batch.size() < wanted && !ended) {
      const size_t missing = wanted - batch.size();
      // When nothing comes, a loop goes back to the start and tries once more. If that gives
      // nothing either, decoding ends, or this would go round forever.
      ended = !vorbis.Append(batch, missing) && !(loop && vorbis.Seek(0) && vorbis.Append(batch, missing));
    }
    if (ended) batch.resize(batch.size() + kRunOut, Vec2(0));
    const auto bytes = static_cast<int>(batch.size() * sizeof(Vec2));
    if (bytes > 0 && SDL_AudioStreamPut(resampler.get(), batch.data(), bytes) != 0) ended = true;
    if (ended) SDL_AudioStreamFlush(resampler.get());
  }

  // The order of these members counts: vorbis opens the bytes of file, and resampler takes its
  // rate from vorbis.
  std::shared_ptr<const SoundFile> file;
  Vorbis vorbis{file->name, file->bytes};
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> resampler{
      SDL_NewAudioStream(AUDIO_F32SYS, 2, vorbis.Rate(), AUDIO_F32SYS, 2, kOutputSampleRate),
      SDL_FreeAudioStream};
  std::vector<Vec2> batch;
  bool ended = false;
};

Decoder::Decoder(std::shared_ptr<const SoundFile> file, double from_seconds)
    : state_(std::make_unique<State>(std::move(file))) {
  if (from_seconds > 0) state_->ended = !state_->vorbis.Seek(from_seconds);
}

Decoder::~Decoder() = default;

size_t Decoder::Read(std::span<Vec2> samples, bool loop) {
  SDL_AudioStream* const resampler = state_->resampler.get();
  const auto wanted = static_cast<int>(samples.size_bytes());
  while (!state_->ended && SDL_AudioStreamAvailable(resampler) < wanted) state_->UnpackBatch(loop);
  // SDL counts in bytes, and a negative result is an error, taken here as no samples.
  return std::max(0, SDL_AudioStreamGet(resampler, samples.data(), wanted)) / sizeof(Vec2);
}

}  // namespace engine
