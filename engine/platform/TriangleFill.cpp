#include "engine/platform/TriangleFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/platform/PixelBlend.h"

namespace engine {

namespace {

using Corners = std::array<const ScreenVertex*, 3>;

/// One row of a triangle's pixels, [from, to), with each corner's barycentric weight at the first
/// pixel and its change per pixel to the right; the weights add up to the triangle's area.
struct Span {
  int y, from, to;
  std::array<std::int64_t, 3> weight, step;
  std::int64_t area;
};

[[nodiscard]] std::int64_t FloorDivide(std::int64_t n, std::int64_t d) { return n / d - ((n % d != 0) && ((n < 0) != (d < 0))); }
[[nodiscard]] std::int64_t CeilDivide(std::int64_t n, std::int64_t d) { return -FloorDivide(-n, d); }

/// Calls `draw(span)` for each row of the triangle's pixels inside the target, as the software
/// renderer picks them: the corners cut to whole pixels, a pixel in when its centre is inside,
/// and on an edge only when that is a top or left edge, so that triangles sharing an edge neither
/// leave a gap nor meet twice. Coordinates are doubled to put pixel centres on whole numbers.
template <class Draw>
void ForEachSpan(const Corners& corners, const PixelTarget& target, int left, int top, Draw&& draw) {
  std::array<std::int64_t, 3> x{}, y{};
  for (std::size_t i = 0; i < 3; ++i) {
    x[i] = 2 * static_cast<std::int64_t>(static_cast<int>(corners[i]->position.x));
    y[i] = 2 * static_cast<std::int64_t>(static_cast<int>(corners[i]->position.y));
  }
  const std::int64_t doubleArea = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  if (doubleArea == 0) return;
  const std::int64_t sign = doubleArea > 0 ? 1 : -1;
  // Edge e runs from corner e to the next; its function is the weight of the corner opposite it.
  std::array<std::int64_t, 3> dx{}, dy{}, least{};
  for (std::size_t e = 0; e < 3; ++e) {
    const std::size_t b = (e + 1) % 3;
    dx[e] = (x[b] - x[e]) * sign;
    dy[e] = (y[b] - y[e]) * sign;
    least[e] = (dy[e] < 0 || (dy[e] == 0 && dx[e] > 0)) ? 0 : 1;  // a top or left edge keeps its pixels
  }
  const int firstRow = std::max(top, static_cast<int>(std::min({y[0], y[1], y[2]}) / 2));
  const int endRow = std::min(top + target.height, static_cast<int>(std::max({y[0], y[1], y[2]}) / 2));
  for (int row = firstRow; row < endRow; ++row) {
    const std::int64_t centreY = 2 * static_cast<std::int64_t>(row) + 1;
    std::int64_t from = left, to = static_cast<std::int64_t>(left) + target.width - 1;
    std::array<std::int64_t, 3> at{}, step{};
    for (std::size_t e = 0; e < 3; ++e) {
      // w(column) = at + step * column, with the column's centre at 2 * column + 1.
      step[e] = -2 * dy[e];
      at[e] = dx[e] * (centreY - y[e]) - dy[e] * (1 - x[e]);
      if (step[e] > 0) from = std::max(from, CeilDivide(least[e] - at[e], step[e]));
      else if (step[e] < 0) to = std::min(to, FloorDivide(at[e] - least[e], -step[e]));
      else if (at[e] < least[e]) to = from - 1;
    }
    if (from > to) continue;
    // Corner weights: the edge opposite each corner.
    const std::array<std::int64_t, 3> weight = {at[1] + step[1] * from, at[2] + step[2] * from, at[0] + step[0] * from};
    draw(Span{row, static_cast<int>(from), static_cast<int>(to + 1), weight, {step[1], step[2], step[0]}, doubleArea * sign});
  }
}

/// Steps through a/b for a = first + k * step, k = 0, 1, ..., in whole numbers rounded down,
/// without dividing at each step.
class Quotient {
 public:
  Quotient(std::int64_t first, std::int64_t step, std::int64_t divisor)
      : value_(FloorDivide(first, divisor)), rest_(first - value_ * divisor), whole_(FloorDivide(step, divisor)),
        part_(step - whole_ * divisor), divisor_(divisor) {}
  [[nodiscard]] std::int64_t value() const { return value_; }
  void Next() {
    value_ += whole_;
    rest_ += part_;
    if (rest_ >= divisor_) {
      rest_ -= divisor_;
      ++value_;
    }
  }

 private:
  std::int64_t value_, rest_, whole_, part_, divisor_;
};

/// Calls `draw(corners)` for each triangle; false when an index lies outside `corners` or the
/// indices are no whole number of triangles.
template <class Draw>
bool ForEachTriangle(std::span<const ScreenVertex> corners, std::span<const int> indices, Draw&& draw) {
  if (indices.size() % 3 != 0) return false;
  const auto outside = [&](int index) { return index < 0 || static_cast<std::size_t>(index) >= corners.size(); };
  if (std::any_of(indices.begin(), indices.end(), outside)) return false;
  for (std::size_t i = 0; i < indices.size(); i += 3)
    draw(Corners{&corners[static_cast<std::size_t>(indices[i])], &corners[static_cast<std::size_t>(indices[i + 1])],
                 &corners[static_cast<std::size_t>(indices[i + 2])]});
  return true;
}

[[nodiscard]] std::uint8_t* RowOf(const PixelTarget& target, int y, int top) {
  return target.pixels + static_cast<std::ptrdiff_t>(y - top) * target.pitch;
}

[[nodiscard]] std::uint8_t Times(std::uint8_t value, std::uint8_t tint) { return static_cast<std::uint8_t>(value * tint / 255); }

}  // namespace

bool FillTriangles(std::span<const ScreenVertex> corners, std::span<const int> indices, const std::uint8_t color[4],
                   const PixelTarget& target, int left, int top) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, color, sizeof pixel);
  return ForEachTriangle(corners, indices, [&](const Corners& triangle) {
    ForEachSpan(triangle, target, left, top, [&](const Span& span) {
      auto* row = reinterpret_cast<std::uint32_t*>(RowOf(target, span.y, top));
      std::fill(row + (span.from - left), row + (span.to - left), pixel);
    });
  });
}

bool DrawTexturedTriangles(std::span<const ScreenVertex> corners, std::span<const int> indices, const TrianglePicture& picture,
                           const std::uint8_t tint[4], const PixelTarget& target, int left, int top, std::vector<std::uint8_t>& row) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  row.resize(static_cast<std::size_t>(std::max(0, target.width)) * 4);
  const bool untinted = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  return ForEachTriangle(corners, indices, [&](const Corners& c) {
    // Each corner's texel, cut to whole texels (rows from the top), as the software renderer has them.
    std::array<std::int64_t, 3> column{}, line{};
    for (std::size_t i = 0; i < 3; ++i) {
      column[i] = static_cast<int>(c[i]->uv.x * static_cast<float>(picture.width));
      line[i] = static_cast<int>((1 - c[i]->uv.y) * static_cast<float>(picture.height));
    }
    ForEachSpan(c, target, left, top, [&](const Span& span) {
      const auto mix = [&](const std::array<std::int64_t, 3>& by, const std::array<std::int64_t, 3>& q) {
        return by[0] * q[0] + by[1] * q[1] + by[2] * q[2];
      };
      Quotient u(mix(span.weight, column), mix(span.step, column), span.area);
      Quotient v(mix(span.weight, line), mix(span.step, line), span.area);
      std::uint8_t* out = row.data();
      for (int x = span.from; x < span.to; ++x, u.Next(), v.Next(), out += 4) {
        const auto tu = static_cast<std::size_t>(std::clamp<std::int64_t>(u.value(), 0, picture.width - 1));
        const auto tv = static_cast<std::size_t>(std::clamp<std::int64_t>(v.value(), 0, picture.height - 1));
        const std::uint8_t* texel = picture.pixels + (tv * static_cast<std::size_t>(picture.width) + tu) * 4;
        if (untinted) std::memcpy(out, texel, 4);
        else
          for (int k = 0; k < 4; ++k) out[k] = Times(texel[k], tint[k]);
      }
      BlendOver({row.data(), target.width * 4},
                {RowOf(target, span.y, top) + static_cast<std::ptrdiff_t>(span.from - left) * 4, target.pitch, span.to - span.from, 1}, 255);
    });
  });
}

}  // namespace engine
