/*
 * Opens the default output device and lets SDL pull stereo float samples from the mixer through a
 * callback. The mixer joins the shared Audio before playback is unpaused, and leaves it once the
 * device is closed.
 */
#include "engine/host/speaker.h"

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace engine {

Speaker::Speaker() {
  const SDL_AudioSpec wanted{
      .freq = kOutputSampleRate,
      .format = AUDIO_F32SYS,
      .channels = 2,
      .samples = 1024,
      .callback =
          [](void* mixer, Uint8* bytes, int count) {
            // SDL counts bytes and a frame is two floats, so 8192 bytes make 1024 frames.
            static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
          },
      .userdata = &mixer_};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!device_) {
    log::Info("There is no audio device, so the game is silent.");
    return;
  }
  Shared<Audio>().Connect(&mixer_);
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  Shared<Audio>().Connect(nullptr);
}

}  // namespace engine
