#pragma once
// Opaque triangles of one colour filled straight into an RGBA screen: the software renderer's own
// triangle fill makes a whole picture of each triangle's box on the heap every time.
#include <cstdint>
#include <span>

#include "engine/platform/PicturePreparation.h"
#include "engine/platform/ScreenVertex.h"

namespace engine {

/// Fills every pixel whose centre lies inside one of the triangles (`indices` in threes into
/// `corners`, in screen pixels) with `color`, within `area`: the part of the screen `target`
/// holds, whose top-left pixel is (`left`, `top`) on the screen. False, with nothing drawn, when an
/// index lies outside `corners` or the indices are no whole number of triangles.
[[nodiscard]] bool FillTriangles(std::span<const ScreenVertex> corners, std::span<const int> indices, const std::uint8_t color[4],
                                 const PixelTarget& target, int left, int top);

}  // namespace engine
