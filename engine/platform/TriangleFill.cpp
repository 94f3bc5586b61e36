#include "engine/platform/TriangleFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

/// Fills the pixels of one triangle, row by row: a pixel is in when its centre is, with the edges
/// half-open so that triangles sharing an edge neither leave a gap nor meet twice.
void FillTriangle(const std::array<Vector2, 3>& p, std::uint32_t pixel, const PixelTarget& target, int left, int top) {
  const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
  const int firstRow = std::max(top, static_cast<int>(std::ceil(minY - 0.5f)));
  const int endRow = std::min(top + target.height, static_cast<int>(std::ceil(maxY - 0.5f)));
  for (int y = firstRow; y < endRow; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    float from = 0, to = 0;
    bool found = false;
    for (int e = 0; e < 3; ++e) {
      const Vector2& a = p[e];
      const Vector2& b = p[(e + 1) % 3];
      if (a.y == b.y || centre < std::min(a.y, b.y) || centre >= std::max(a.y, b.y)) continue;
      const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
      from = found ? std::min(from, x) : x;
      to = found ? std::max(to, x) : x;
      found = true;
    }
    if (!found) continue;
    const int firstColumn = std::max(left, static_cast<int>(std::ceil(from - 0.5f)));
    const int endColumn = std::min(left + target.width, static_cast<int>(std::ceil(to - 0.5f)));
    auto* row = reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y - top) * target.pitch);
    for (int x = firstColumn; x < endColumn; ++x) row[x - left] = pixel;
  }
}

}  // namespace

bool FillTriangles(std::span<const ScreenVertex> corners, std::span<const int> indices, const std::uint8_t color[4],
                   const PixelTarget& target, int left, int top) {
  if (indices.size() % 3 != 0) return false;
  const auto outside = [&](int index) { return index < 0 || static_cast<std::size_t>(index) >= corners.size(); };
  if (std::any_of(indices.begin(), indices.end(), outside)) return false;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, color, sizeof pixel);
  for (std::size_t i = 0; i < indices.size(); i += 3)
    FillTriangle({corners[static_cast<std::size_t>(indices[i])].position, corners[static_cast<std::size_t>(indices[i + 1])].position,
                  corners[static_cast<std::size_t>(indices[i + 2])].position},
                 pixel, target, left, top);
  return true;
}

}  // namespace engine
