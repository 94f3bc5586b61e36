// libFuzzer target for the WAV reader that packaged sounds are read with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/platform/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int rate = 22050;
  const auto decoded = engine::DecodeSoundFile(std::span(data, size), "fuzzed.wav", rate);
  if (decoded) {
    if (decoded->size() > static_cast<std::size_t>(engine::kLongestSoundSeconds * rate) + rate) std::abort();
  } else if (decoded.error().empty()) {
    std::abort();  // a file that does not decode says why
  }
  return 0;
}
