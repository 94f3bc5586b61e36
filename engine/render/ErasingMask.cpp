#include "engine/render/ErasingMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<const Texture> ErasingMask::Apply(const std::shared_ptr<const Texture>& source, const Mesh& mesh,
                                                  const std::vector<Vector3>& worldVertices, Vector3 centre,
                                                  float radius) {
  if (!source || radius <= 0 || mesh.topology != MeshTopology::Triangles || mesh.uvs.size() != mesh.vertices.size())
    return source;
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
  erased_ = Erase(*masked_, mesh, worldVertices);
  masked_->Apply();
  return masked_;
}

void ErasingMask::RestoreErased() {
  if (erased_.x1 < erased_.x0) return;
  const std::vector<std::uint8_t>& from = source_->pixels();
  std::vector<std::uint8_t>& to = masked_->mutablePixels();
  const std::size_t width = static_cast<std::size_t>(masked_->width());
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
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(texture.width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(texture.height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
        const float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
        const float wc = 1 - wa - wb;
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
