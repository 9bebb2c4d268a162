#include "support/engine/listening.h"

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/core.h"

namespace testing_support {
namespace {

using namespace engine;

/// A device of the application's own, which goes with it.
struct Device {
  Device() : audio(Shared<Audio>()) { audio.Connect(&mixer); }
  Device(const Device&) = delete;
  ~Device() { audio.Connect(nullptr); }

  Audio& audio;
  Mixer mixer;
};

}  // namespace

float Loudness(std::string_view clip) {
  Mixer& mixer = Shared<Device>().mixer;
  // A frame's worth, in which the voices glide to where the game has put them.
  std::vector<Vec2> samples(kOutputSampleRate / 60);
  mixer.Mix(samples);
  const auto levels = mixer.Levels();
  const auto found = levels.find(clip);
  return found == levels.end() ? 0.f : found->second;
}

}  // namespace testing_support
