#pragma once
// The engine's own copy of an RGBA picture onto an RGBA screen, blended or not: a few times faster
// than SDL's software blitters, and vectorised for the processor found at run time.
#include <cstdint>

#include "engine/platform/PicturePreparation.h"

namespace engine {

/// `width` x `height` RGBA pixels to copy from, rows `pitch` bytes apart.
struct PixelSource {
  const std::uint8_t* pixels;
  int pitch;
};

/// Blends `source` over `target` as SDL's "blend" mode does, with every source alpha multiplied by
/// `alpha` (0..255): colour = source * a + target * (1 - a), alpha = a + target alpha * (1 - a).
void BlendOver(const PixelSource& source, const PixelTarget& target, std::uint8_t alpha);
/// Copies `source` over `target` as it is.
void CopyOver(const PixelSource& source, const PixelTarget& target);

}  // namespace engine
