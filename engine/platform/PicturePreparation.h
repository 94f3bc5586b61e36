#pragma once
// Pictures made ready for the software renderer's fastest path, an unscaled and untinted copy:
// a rectangle of a picture sampled to the size it is drawn at and multiplied by its tint, or a
// rectangle of one colour. The renderer's scaling, tinting and blending of colours are many times
// slower than this and a plain blended copy together.
#include <cstdint>
#include <vector>

namespace engine {

/// Where pixels go: `width` x `height` RGBA pixels, rows `pitch` bytes apart.
struct PixelTarget {
  std::uint8_t* pixels;
  int pitch;
  int width;
  int height;
};

/// The part of a scaled picture that is drawn: the picture's rectangle `source` (pixels of an RGBA
/// picture `pictureWidth` wide) stretched to `scaledWidth` x `scaledHeight` and mirrored as asked,
/// of which the pixels from (`offsetX`, `offsetY`) on fill the target.
struct ScaledArea {
  int sourceX, sourceY, sourceWidth, sourceHeight;
  int scaledWidth, scaledHeight;
  int offsetX = 0, offsetY = 0;
  bool flipX = false, flipY = false;
};

/// Samples the nearest source pixel for each target pixel (as the renderer does when it scales),
/// multiplied by the tint `r g b a` (0..255). `columns` is scratch storage, kept by the caller.
void SampleTinted(const std::uint8_t* picture, int pictureWidth, const ScaledArea& area, const std::uint8_t tint[4],
                  const PixelTarget& target, std::vector<int>& columns);
/// Fills the target with one colour.
void FillColor(const std::uint8_t color[4], const PixelTarget& target);

}  // namespace engine
