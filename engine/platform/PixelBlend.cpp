#include "engine/platform/PixelBlend.h"

#include <cstring>

namespace engine {
namespace {

/// Eight pixels at once; the compiler maps the lanes onto whatever vector registers the
/// instruction set of each copy of BlendRow has.
using Lanes [[gnu::vector_size(32)]] = std::uint32_t;
constexpr int kLanes = 8;

// Vectors go by reference: passed by value, eight lanes would take a different calling convention
// in each instruction set's copy.

/// x / 255 rounded, for x up to 255 * 255, in each of the two 16-bit halves of each word of `pair`.
template <class Pixels>
[[gnu::always_inline]] inline void DivideBy255(Pixels& pair) {
  pair += 0x00800080u;
  pair = ((pair + ((pair >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

/// Blends source pixels `s` into `d`, one or eight: two channels per 32-bit word (red and blue,
/// green and alpha), so that a whole pixel is a few multiplies of plain integers.
template <class Pixels>
[[gnu::always_inline]] inline void Blend(const Pixels& s, Pixels& d, std::uint32_t alpha) {
  Pixels a = (s >> 24) * alpha;
  DivideBy255(a);
  const Pixels keep = 255u - a;
  Pixels redBlue = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * keep;
  // The source's own alpha stands at 255 here, so that the result's alpha is a + d.alpha * (1 - a).
  Pixels greenAlpha = (((s >> 8) & 0xFFu) | 0x00FF0000u) * a + ((d >> 8) & 0x00FF00FFu) * keep;
  DivideBy255(redBlue);
  DivideBy255(greenAlpha);
  d = redBlue | (greenAlpha << 8);
}

// One copy per instruction set, picked when the program starts (on x86-64; elsewhere, such as
// WebAssembly, the one copy the target gives).
#if defined(__x86_64__)
#define ENGINE_BLEND_CLONES [[gnu::target_clones("avx2", "sse4.2", "default")]]
#else
#define ENGINE_BLEND_CLONES
#endif
ENGINE_BLEND_CLONES void BlendRow(const std::uint8_t* source, std::uint8_t* target, int width,
                                                                  std::uint32_t alpha) {
  int x = 0;
  for (; x + kLanes <= width; x += kLanes) {
    Lanes s, d;
    std::memcpy(&s, source + x * 4, sizeof s);
    // Sprites are mostly clear around the figure and opaque inside it: those runs need no blending.
    std::uint32_t any = 0, all = 0xFFu;
    for (int lane = 0; lane < kLanes; ++lane) {
      any |= s[lane] >> 24;
      all &= s[lane] >> 24;
    }
    if (any == 0) continue;
    if (all == 0xFFu && alpha == 0xFFu) {
      std::memcpy(target + x * 4, &s, sizeof s);
      continue;
    }
    std::memcpy(&d, target + x * 4, sizeof d);
    Blend(s, d, alpha);
    std::memcpy(target + x * 4, &d, sizeof d);
  }
  for (; x < width; ++x) {
    std::uint32_t s = 0, d = 0;
    std::memcpy(&s, source + x * 4, sizeof s);
    std::memcpy(&d, target + x * 4, sizeof d);
    Blend(s, d, alpha);
    std::memcpy(target + x * 4, &d, sizeof d);
  }
}

}  // namespace

void BlendOver(const PixelSource& source, const PixelTarget& target, std::uint8_t alpha) {
  for (int y = 0; y < target.height; ++y) {
    BlendRow(source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch, target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch,
             target.width, alpha);
  }
}

void CopyOver(const PixelSource& source, const PixelTarget& target) {
  for (int y = 0; y < target.height; ++y) {
    std::memcpy(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch,
                static_cast<std::size_t>(target.width) * 4);
  }
}

}  // namespace engine
