/*
 * Writes pixels straight into a 32-bit target: a scaled, optionally flipped and tinted part of a
 * picture, or one flat colour. Both functions overwrite the target, alpha included, without
 * blending. SampleTinted works out the source columns once, then picks a source row for each
 * target row.
 */
#include "engine/platform/PicturePreparation.h"

#include <cstring>

namespace engine {
namespace {

/// The source pixel that target pixel `i` of `scaled` samples, of `size` source pixels: the one
/// under the target pixel's centre, in the renderer's own 16.16 fixed point steps.
int Nearest(int i, int scaled, int size, bool flip) {
  // Four source pixels onto two targets give a step of 131072, so targets 0 and 1 read sources 1
  // and 3, or 2 and 0 when flipped. `scaled` must not be 0.
  const long long step = (static_cast<long long>(size) << 16) / scaled;
  const long long at = (i * step + step / 2) >> 16;
  const int index = static_cast<int>(at < size ? at : size - 1);
  return flip ? size - 1 - index : index;
}

// Adding 127 rounds to the nearest value; a tint of 255 leaves the value unchanged, so the plain
// copy for untinted pictures gives the same result.
std::uint8_t Times(std::uint8_t value, std::uint8_t tint) { return static_cast<std::uint8_t>((value * tint + 127) / 255); }

}  // namespace

void SampleTinted(const std::uint8_t* picture, int pictureWidth, const ScaledArea& area, const std::uint8_t tint[4],
                  const PixelTarget& target, std::vector<int>& columns) {
  // The caller's buffer is reused as scratch space; it receives byte offsets within a source row,
  // hence the factor 4.
  columns.resize(static_cast<std::size_t>(target.width));
  for (int x = 0; x < target.width; ++x)
    columns[static_cast<std::size_t>(x)] = (area.sourceX + Nearest(area.offsetX + x, area.scaledWidth, area.sourceWidth, area.flipX)) * 4;
  const bool untinted = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  for (int y = 0; y < target.height; ++y) {
    const int row = area.sourceY + Nearest(area.offsetY + y, area.scaledHeight, area.sourceHeight, area.flipY);
    const std::uint8_t* from = picture + static_cast<std::size_t>(row) * static_cast<std::size_t>(pictureWidth) * 4;
    std::uint8_t* to = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    if (untinted) {
      for (int x = 0; x < target.width; ++x) std::memcpy(to + x * 4, from + columns[static_cast<std::size_t>(x)], 4);
      continue;
    }
    for (int x = 0; x < target.width; ++x) {
      const std::uint8_t* p = from + columns[static_cast<std::size_t>(x)];
      std::uint8_t* q = to + x * 4;
      q[0] = Times(p[0], tint[0]);
      q[1] = Times(p[1], tint[1]);
      q[2] = Times(p[2], tint[2]);
      q[3] = Times(p[3], tint[3]);
    }
  }
}

void FillColor(const std::uint8_t color[4], const PixelTarget& target) {
  for (int y = 0; y < target.height; ++y) {
    std::uint8_t* to = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    for (int x = 0; x < target.width; ++x) std::memcpy(to + x * 4, color, 4);
  }
}

}  // namespace engine
