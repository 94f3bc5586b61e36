#include "engine/platform/SoundFile.h"

#include <SDL.h>

#include <memory>

namespace engine {

Result<std::vector<float>> DecodeSoundFile(std::span<const std::uint8_t> bytes, const std::string& name, int rate) {
  if (bytes.empty()) return Failure(name + ": the sound file is empty");
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return Failure(name + ": " + SDL_GetError());
  SDL_AudioSpec spec{};
  Uint8* raw = nullptr;
  Uint32 rawBytes = 0;
  if (!SDL_LoadWAV_RW(in, 1, &spec, &raw, &rawBytes))
    return Failure(name + ": not a readable WAV file (" + SDL_GetError() + ")");
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return Failure(name + ": the WAV file has no sample format");
  const double seconds = static_cast<double>(rawBytes) / frameBytes / spec.freq;
  if (seconds > kLongestSoundSeconds)
    return Failure(name + ": " + std::to_string(static_cast<int>(seconds)) + " s of sound, longer than the " +
                   std::to_string(static_cast<int>(kLongestSoundSeconds)) + " s a sound may last");
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate), &SDL_FreeAudioStream);
  const auto whole = static_cast<int>(rawBytes - rawBytes % static_cast<Uint32>(frameBytes));
  if (!stream || SDL_AudioStreamPut(stream.get(), raw, whole) != 0 || SDL_AudioStreamFlush(stream.get()) != 0)
    return Failure(name + ": cannot convert its samples (" + SDL_GetError() + ")");
  std::vector<float> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
  const int got = SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size() * sizeof(float)));
  if (got < 0) return Failure(name + ": cannot convert its samples (" + SDL_GetError() + ")");
  samples.resize(static_cast<std::size_t>(got) / sizeof(float));
  return samples;
}

}  // namespace engine
