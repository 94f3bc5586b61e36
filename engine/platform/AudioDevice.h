#pragma once
// SDL's audio output (SDL_AUDIODRIVER picks the driver): mono float samples at a fixed rate,
// asked for on SDL's own thread.
#include <SDL.h>

#include <functional>

#include "engine/core/Result.h"

namespace engine {

class AudioDevice {
 public:
  /// Fills `count` samples; runs on the device's thread.
  using Fill = std::function<void(float* out, int count)>;

  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Opens and starts the default device; the error says why there is none.
  Result<void> Open(int rate, int bufferSamples, Fill fill);
  /// Stops the device; once this returns, `fill` is not called again.
  void Close();
  [[nodiscard]] bool isOpen() const { return device_ != 0; }
  /// Samples the device asks for at a time.
  [[nodiscard]] int bufferSamples() const { return bufferSamples_; }

 private:
  static void SDLCALL Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  int bufferSamples_ = 0;
  Fill fill_;
};

}  // namespace engine
