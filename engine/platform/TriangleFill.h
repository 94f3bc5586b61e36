#pragma once
// Triangles drawn straight into an RGBA screen: the software renderer's own triangle drawing makes
// a whole picture of each triangle's box on the heap every time, and blends it slowly.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/PicturePreparation.h"
#include "engine/platform/ScreenVertex.h"

namespace engine {

/// The RGBA picture textured triangles sample: `width` x `height` pixels, rows from the top.
struct TrianglePicture {
  const std::uint8_t* pixels;
  int width;
  int height;
};

/// Fills every pixel whose centre lies inside one of the triangles (`indices` in threes into
/// `corners`, in screen pixels) with `color`, within `area`: the part of the screen `target`
/// holds, whose top-left pixel is (`left`, `top`) on the screen. False, with nothing drawn, when an
/// index lies outside `corners` or the indices are no whole number of triangles.
[[nodiscard]] bool FillTriangles(std::span<const ScreenVertex> corners, std::span<const int> indices, const std::uint8_t color[4],
                                 const PixelTarget& target, int left, int top);
/// Draws the same pixels of the triangles with the picture's texel nearest to each pixel centre's
/// texture coordinate (interpolated from the corners', v from the bottom), multiplied by `tint`
/// (r g b a, 0..255) and blended over the target as BlendOver does. `row` is scratch storage, kept
/// by the caller. False as FillTriangles.
[[nodiscard]] bool DrawTexturedTriangles(std::span<const ScreenVertex> corners, std::span<const int> indices, const TrianglePicture& picture,
                                         const std::uint8_t tint[4], const PixelTarget& target, int left, int top,
                                         std::vector<std::uint8_t>& row);

}  // namespace engine
