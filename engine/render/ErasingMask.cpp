/*
 * Clears the texels a spherical brush touches on a textured mesh, working on a private copy of the
 * texture. Apply decides whether the last result still holds; if not, it either restores the old
 * copy or makes a new one, then has Erase clear texels triangle by triangle. Erase asks BrushRange
 * for a cheap bounding box and tests each texel in it exactly. The box of cleared texels that
 * Erase returns is what RestoreErased needs on the next call, so restoring must come before
 * erasing again.
 */
#include "engine/render/ErasingMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bounds in texel indices, still fractional and possibly far outside the texture; an inverted
// range (x1 < x0) means no texel.
struct TexelRange {
  double x0, y0, x1, y1;
};

/// The texel-space box around the brush's circle on one triangle, where the texel-to-world map
/// `world(px, py) = origin + alongX * px + alongY * py` is affine. Widened by a texel and by a
/// margin of the brush so that rounding never leaves out a texel the exact test would clear;
/// the whole plane when the map squashes the triangle too flat to bound.
TexelRange BrushRange(Vector3 origin, Vector3 alongX, Vector3 alongY, Vector3 centre, float radius) {
  constexpr TexelRange everywhere{-1e30, -1e30, 1e30, 1e30};
  const auto dot = [](Vector3 p, Vector3 q) {
    return static_cast<double>(p.x) * q.x + static_cast<double>(p.y) * q.y + static_cast<double>(p.z) * q.z;
  };
  const double xx = dot(alongX, alongX), xy = dot(alongX, alongY), yy = dot(alongY, alongY);
  const double det = xx * yy - xy * xy;
  // Measured against xx * yy, the flatness test does not depend on the triangle's size; the
  // negated comparisons also send NaN to the unbounded range.
  if (!(det > 1e-9 * xx * yy) || !(det > 0)) return everywhere;
  const Vector3 offset = origin - centre;
  const double ex = dot(alongX, offset), ey = dot(alongY, offset);
  // The texel nearest the centre, and how far off the triangle's plane the centre lies.
  const double s = (-ex * yy + ey * xy) / det, t = (ex * xy - ey * xx) / det;
  const double missSquared = std::max(0.0, dot(offset, offset) + s * ex + t * ey);
  const double scale = std::max({std::abs(static_cast<double>(origin.x)), std::abs(static_cast<double>(origin.y)),
                                 std::abs(static_cast<double>(origin.z)), std::abs(static_cast<double>(centre.x)),
                                 std::abs(static_cast<double>(centre.y)), std::abs(static_cast<double>(centre.z)),
                                 std::sqrt(xx), std::sqrt(yy), static_cast<double>(radius)});
  // The margin grows with the largest coordinate involved, because float rounding error does too.
  const double reach = static_cast<double>(radius) + 1e-3 * scale;
  // The brush misses the triangle's plane altogether; the inverted range makes the caller's loops
  // empty.
  if (missSquared > reach * reach) return {0, 0, -1, -1};
  const double room = reach * reach - missSquared;
  // The sphere cuts the plane in a circle, which is an ellipse in texel space; these are its half
  // extents plus one texel. With 0.1 world units per texel on square axes, origin 0, centre (1, 1,
  // 0) and radius 0.5, s is 10 and halfX about 6.01, giving x from about 3.49 to 15.51.
  const double halfX = std::sqrt(room * yy / det) + 1, halfY = std::sqrt(room * xx / det) + 1;
  // Texel x has its centre at x + 0.5.
  return {s - 0.5 - halfX, t - 0.5 - halfY, s - 0.5 + halfX, t - 0.5 + halfY};
}

// Clamps while still a double, since a bound such as 1e30 does not fit an int and converting it
// would be undefined.
int ClampedTexel(double v, int low, int high) {
  return static_cast<int>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

// `worldVertices` must hold an entry for each mesh vertex, as Erase checks indices only against
// the uvs. Later calls edit the returned copy in place, so a caller holding it sees its pixels
// change.
std::shared_ptr<const Texture> ErasingMask::Apply(const std::shared_ptr<const Texture>& source, const Mesh& mesh,
                                                  const std::vector<Vector3>& worldVertices, Vector3 centre,
                                                  float radius) {
  if (!source || radius <= 0 || mesh.topology != MeshTopology::Triangles || mesh.uvs.size() != mesh.vertices.size())
    return source;
  // The revision catches a source whose pixels were edited while the pointer stayed the same.
  const bool sameSource = masked_ && source == source_ && source->revision() == sourceRevision_;
  if (sameSource && radius == radius_ && centre == centre_ && worldVertices == vertices_) return masked_;
  if (sameSource) {
    RestoreErased();
  } else {
    source_ = source;
    sourceRevision_ = source->revision();
    masked_ = std::make_shared<Texture>(*source);
    masked_->native.reset();
  }
  vertices_ = worldVertices;
  centre_ = centre;
  radius_ = radius;
  // Erase reads centre_ and radius_ from the members, so they are set before this call.
  erased_ = Erase(*masked_, mesh, worldVertices);
  masked_->Apply();
  return masked_;
}

void ErasingMask::RestoreErased() {
  if (erased_.x1 < erased_.x0) return;
  const std::vector<std::uint8_t>& from = source_->pixels();
  std::vector<std::uint8_t>& to = masked_->mutablePixels();
  const std::size_t width = static_cast<std::size_t>(masked_->width());
  // For an 8 x 4 texture and a box from (2, 1) to (4, 2), each row copies 12 bytes; y = 1 is
  // stored row 2, at byte offset (2 * 8 + 2) * 4 = 72.
  const std::size_t rowBytes = static_cast<std::size_t>(erased_.x1 - erased_.x0 + 1) * 4;
  for (int y = erased_.y0; y <= erased_.y1; ++y) {
    // Rows are stored from the top; y counts from the bottom.
    const std::size_t row = static_cast<std::size_t>(masked_->height() - 1 - y);
    const std::size_t offset = (row * width + static_cast<std::size_t>(erased_.x0)) * 4;
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), rowBytes, to.begin() + static_cast<std::ptrdiff_t>(offset));
  }
}

ErasingMask::TexelBox ErasingMask::Erase(Texture& texture, const Mesh& mesh,
                                         const std::vector<Vector3>& worldVertices) const {
  // Starts inverted so that the first cleared texel sets all four sides, and so that it reads as
  // empty if none is cleared.
  TexelBox erased{texture.width(), texture.height(), -1, -1};
  const float w = static_cast<float>(texture.width());
  const float h = static_cast<float>(texture.height());
  const float radiusSquared = radius_ * radius_;
  const auto& idx = mesh.indices;
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const std::size_t i0 = static_cast<std::size_t>(idx[t]), i1 = static_cast<std::size_t>(idx[t + 1]),
                      i2 = static_cast<std::size_t>(idx[t + 2]);
    if (i0 >= mesh.uvs.size() || i1 >= mesh.uvs.size() || i2 >= mesh.uvs.size()) continue;
    // The triangle in texel space (y from the bottom row, as texture coordinates are).
    const Vector2 a{mesh.uvs[i0].x * w, mesh.uvs[i0].y * h};
    const Vector2 b{mesh.uvs[i1].x * w, mesh.uvs[i1].y * h};
    const Vector2 c{mesh.uvs[i2].x * w, mesh.uvs[i2].y * h};
    // Twice the signed area; dividing by it gives positive weights inside the triangle for either
    // winding.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-6f) continue;
    const auto worldAt = [&](float px, float py) {
      const float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
      const float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
      return worldVertices[i0] * wa + worldVertices[i1] * wb + worldVertices[i2] * (1 - wa - wb);
    };
    // The map is affine, so its values at three texel points give the origin and both axes, even
    // where those points lie outside the triangle.
    const Vector3 origin = worldAt(0, 0);
    const TexelRange brush = BrushRange(origin, worldAt(1, 0) - origin, worldAt(0, 1) - origin, centre_, radius_);
    // Only texels near the brush are tested, so an erase costs what the brush covers.
    const int x0 = std::max(0, ClampedTexel(std::floor(std::max<double>(std::min({a.x, b.x, c.x}), brush.x0)), 0, texture.width()));
    // The lower limit of -1 keeps the loop empty when the box lies wholly left of the texture.
    const int x1 = std::min(texture.width() - 1, ClampedTexel(std::ceil(std::min<double>(std::max({a.x, b.x, c.x}), brush.x1)), -1, texture.width()));
    const int y0 = std::max(0, ClampedTexel(std::floor(std::max<double>(std::min({a.y, b.y, c.y}), brush.y0)), 0, texture.height()));
    const int y1 = std::min(texture.height() - 1, ClampedTexel(std::ceil(std::min<double>(std::max({a.y, b.y, c.y}), brush.y1)), -1, texture.height()));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
        const float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
        const float wc = 1 - wa - wb;
        // The small tolerance keeps rounding from dropping a texel on an edge shared by two
        // triangles; clearing it twice does no harm.
        if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
        const Vector3 p = worldVertices[i0] * wa + worldVertices[i1] * wb + worldVertices[i2] * wc;
        const Vector3 d = p - centre_;
        if (d.x * d.x + d.y * d.y + d.z * d.z > radiusSquared) continue;
        texture.SetPixel(x, y, Color::Clear());
        erased = {std::min(erased.x0, x), std::min(erased.y0, y), std::max(erased.x1, x), std::max(erased.y1, y)};
      }
  }
  return erased;
}

}  // namespace engine
