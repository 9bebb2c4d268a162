#pragma once

#include "engine/audio/mixer.h"

namespace engine {

/// The audio device, playing the running application's sounds. If there is none, the game is silent.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

 private:
  Mixer mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace engine
