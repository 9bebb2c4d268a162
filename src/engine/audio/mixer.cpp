/*
 * Keeps one voice for each take and sums the voices into the device's buffer. Follow sets the gain
 * that each voice should reach, and Mix moves the voice towards it sample by sample. The mutex
 * guards the voices and the scratch buffer, which both calls may touch from different threads.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

namespace engine {
namespace {

/// From silence to full volume in 10 ms.
constexpr float kGlidePerSample = 100.f / kOutputSampleRate;

}  // namespace

void Mixer::Follow(std::span<const Cue> cues) {
  const std::scoped_lock lock(mutex_);
  for (const Cue& cue : cues) {
    const auto [voice, is_new] = voices_.try_emplace(cue.take);
    if (is_new) voice->second = {std::make_unique<Decoder>(cue.file), cue, cue.gain};
    voice->second.cue = cue;
  }
  for (auto next = voices_.begin(); next != voices_.end();) {
    Voice& voice = next->second;
    const bool listed = std::ranges::find(cues, voice.cue.take, &Cue::take) != cues.end();
    if (!listed && !voice.cue.played_out) voice.cue.gain = Vec2(0);
    // A listed voice stays even when it has ended; without it, try_emplace would start the same
    // take again.
    next = !listed && (voice.ended || voice.gain == Vec2(0)) ? voices_.erase(next) : std::next(next);
  }
}

void Mixer::Mix(std::span<Vec2> samples) {
  std::ranges::fill(samples, Vec2(0));
  const std::scoped_lock lock(mutex_);
  unpacked_.resize(samples.size());
  for (auto& [take, voice] : voices_) {
    const size_t count = voice.decoder->Read(unpacked_, voice.cue.loop);
    voice.ended = count < samples.size();
    for (size_t i = 0; i < count; ++i) {
      // Moves at most one step towards the wanted gain: from 0 to 1 takes 480 samples.
      voice.gain = glm::clamp(voice.cue.gain, voice.gain - kGlidePerSample, voice.gain + kGlidePerSample);
      samples[i] += unpacked_[i] * voice.gain;
    }
  }
  for (Vec2& sample : samples) sample = glm::clamp(sample, -1.f, 1.f);
}

std::map<std::string, float, std::less<>> Mixer::Levels() {
  std::map<std::string, float, std::less<>> levels;
  const std::scoped_lock lock(mutex_);
  for (const auto& [take, voice] : voices_) {
    // A new entry starts at 0, so the largest gain among the file's voices wins.
    float& level = levels[voice.cue.file->name];
    level = std::max({level, voice.gain.x, voice.gain.y});
  }
  return levels;
}

}  // namespace engine
