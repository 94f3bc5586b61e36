/*
 * Turns WAV bytes into mono 16-bit samples in stages, each of which may end in an error carrying
 * the sound's name. The chunk layout is walked first, then SDL loads the raw samples, their
 * format, rate and length are checked, and an SDL audio stream converts them in one pass.
 */
#include "engine/platform/SoundFile.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>

namespace engine {
namespace {

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

/// What is wrong with the file's chunk layout, if anything. SDL sizes its buffers by what the
/// chunks claim, so a file claiming more than it holds is refused before SDL reads it.
std::optional<std::string> ChunkFault(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return "not a RIFF WAVE file";
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t claimed = LittleEndian32(bytes, at + 4);
    // Cannot wrap below zero, since the loop condition guarantees the 8 bytes of chunk header.
    const std::size_t there = bytes.size() - at - 8;
    if (claimed > there)
      return "its \"" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) + "\" chunk at byte " +
             std::to_string(at) + " claims " + std::to_string(claimed) + " bytes, and " + std::to_string(there) +
             " are there";
    // RIFF pads odd chunks to an even length: a claim of 5 moves on by 8 + 5 + 1 = 14 bytes. A
    // missing pad after the last chunk merely ends the loop.
    at += 8 + claimed + (claimed & 1);
  }
  return std::nullopt;
}

}  // namespace

Result<std::vector<std::int16_t>> DecodeSoundFile(std::span<const std::uint8_t> bytes, const std::string& name, int rate) {
  if (bytes.empty()) return Failure(name + ": the sound file is empty");
  if (auto fault = ChunkFault(bytes)) return Failure(name + ": " + *fault);
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return Failure(name + ": " + SDL_GetError());
  SDL_AudioSpec layout{};
  Uint8* raw = nullptr;
  Uint32 rawBytes = 0;
  // The 1 makes SDL close `in` itself, on failure too, so it is not closed here.
  if (!SDL_LoadWAV_RW(in, 1, &layout, &raw, &rawBytes))
    return Failure(name + ": not a readable WAV file (" + SDL_GetError() + ")");
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
  const int frameBytes = SDL_AUDIO_BITSIZE(layout.format) / 8 * layout.channels;
  // Also keeps zero out of the division and the remainder below.
  if (frameBytes <= 0) return Failure(name + ": the WAV file has no sample format");
  // SDL's converter miscounts its buffers far outside the rates sound is made at.
  if (layout.freq < kLowestSoundRate || layout.freq > kHighestSoundRate)
    return Failure(name + ": a sample rate of " + std::to_string(layout.freq) + " Hz, outside " +
                   std::to_string(kLowestSoundRate) + " to " + std::to_string(kHighestSoundRate));
  // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 10584000 bytes last exactly 60 s and
  // still pass.
  const double seconds = static_cast<double>(rawBytes) / frameBytes / layout.freq;
  if (seconds > kLongestSoundSeconds)
    return Failure(name + ": " + std::to_string(static_cast<int>(seconds)) + " s of sound, longer than the " +
                   std::to_string(static_cast<int>(kLongestSoundSeconds)) + " s a sound may last");
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(layout.format, layout.channels, layout.freq, AUDIO_S16SYS, 1, rate), &SDL_FreeAudioStream);
  // SDL's stream refuses a partial frame, so a cut-off tail is dropped: 10 bytes of 4-byte frames
  // become 8.
  const auto whole = static_cast<int>(rawBytes - rawBytes % static_cast<Uint32>(frameBytes));
  // The flush releases samples the resampler would otherwise hold back waiting for more input.
  if (!stream || SDL_AudioStreamPut(stream.get(), raw, whole) != 0 || SDL_AudioStreamFlush(stream.get()) != 0)
    return Failure(name + ": cannot convert its samples (" + SDL_GetError() + ")");
  std::vector<std::int16_t> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(std::int16_t));
  const int got = SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size() * sizeof(std::int16_t)));
  if (got < 0) return Failure(name + ": cannot convert its samples (" + SDL_GetError() + ")");
  // Trims the buffer to what was really delivered, counted in bytes.
  samples.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t));
  return samples;
}

}  // namespace engine
