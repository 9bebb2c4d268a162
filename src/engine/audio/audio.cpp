/*
 * Moves the playing sources on once a frame and hands the mixer a fresh list of cues. A source's
 * time runs whether or not a mixer is connected.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"

namespace engine {

Audio::Audio() {
  App().Every(Phase::kFrameEnd, [this] { EndFrame(); });
}

void Audio::Start(AudioSource& source) {
  source.playing_ = source.clip;
  // A new number even for a restart, which tells it from the playing before; the first is 1, as 0
  // means silent.
  source.take_ = ++takes_;
  source.position_ = 0;
  const Ref<AudioSource> started(source);
  if (std::ranges::find(sources_, started) == sources_.end()) sources_.push_back(started);
}

void Audio::EndFrame() {
  std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
  cues_.clear();
  for (const Ref<AudioSource>& source : sources_) {
    const double length = source->playing_.Length();
    source->position_ += Time().real_delta;
    if (source->loop) source->position_ = std::fmod(source->position_, length);
    const bool played_out = source->position_ >= length;
    if (mixer_)
      cues_.push_back({source->take_, source->playing_.File(), source->Gain(), source->loop, played_out});
    // After the cue, since Stop clears the take that the cue carries.
    if (played_out) source->Stop();
  }
  if (mixer_) mixer_->Follow(cues_);
}

}  // namespace engine
