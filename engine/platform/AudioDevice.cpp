/*
 * Plays sound through one SDL device: Open stores the fill function and then unpauses the device,
 * after which SDL's thread pulls samples through Callback until Close.
 */
#include "engine/platform/AudioDevice.h"

#include <string>

namespace engine {

Result<void> AudioDevice::Open(int rate, int bufferSamples, Fill fill) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failure(std::string("no sound: ") + SDL_GetError());
  fill_ = std::move(fill);
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = static_cast<Uint16>(bufferSamples);
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the driver plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    const std::string why = SDL_GetError();
    // Undone here because device_ is still 0, so Close would return early and leave the audio
    // subsystem initialised.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Failure("no audio device (" + why + ")");
  }
  bufferSamples_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return {};
}

void AudioDevice::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
  // SDL counts bytes but fill_ counts mono floats: 2048 bytes ask for 512 samples.
  static_cast<AudioDevice*>(self)->fill_(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace engine
