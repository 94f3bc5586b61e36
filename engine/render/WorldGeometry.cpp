/*
 * Turns world-space geometry into screen-space draw batches: points go through the camera, pick up
 * colour and texture coordinates, and land in a batch taken from the render list. Both entry
 * points walk the same visiting order, the indices or else the plain vertex sequence, one in
 * threes and the other in overlapping pairs. Primitives with a bad index or a point before the
 * near plane are dropped whole, not clipped.
 */
#include "engine/render/WorldGeometry.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {

Color ColorAt(const WorldGeometry& g, std::size_t i) {
  Color c = i < g.colors.size() ? g.colors[i] : Color::White();
  return {c.r * g.tint.r, c.g * g.tint.g, c.b * g.tint.b, c.a * g.tint.a};
}

Vector2 UvAt(const WorldGeometry& g, std::size_t i) { return i < g.uvs.size() ? g.uvs[i] : Vector2{}; }

/// How many vertices the geometry visits in order, and the k-th of them (indices, or else the
/// vertices one after another).
std::size_t OrderSize(const WorldGeometry& g) { return g.indices.empty() ? g.vertices.size() : g.indices.size(); }
int OrderAt(const WorldGeometry& g, std::size_t k) { return g.indices.empty() ? static_cast<int>(k) : g.indices[k]; }

}  // namespace

void AddWorldTriangles(RenderList& list, const Camera& camera, const WorldGeometry& g) {
  if (g.vertices.empty()) return;
  DrawBatch& batch = list.Add(g.texture, g.sortingOrder, g.sortDepth);
  batch.vertices.reserve(g.vertices.size());
  // Every vertex is projected, used or not, so the source indices stay right without an offset;
  // this relies on the batch starting with no vertices.
  for (std::size_t i = 0; i < g.vertices.size(); ++i) {
    const Vector3 p = camera.WorldToDisplayPoint(g.vertices[i]);
    batch.vertices.push_back({{p.x, p.y}, ColorAt(g, i), UvAt(g, i)});
  }
  // Only a perspective camera has vertices behind it; the depth is the one the projection gives.
  const bool clipsNear = !camera.orthographic;
  const std::size_t count = OrderSize(g);
  for (std::size_t t = 0; t + 2 < count; t += 3) {
    bool visible = true;
    for (std::size_t k = 0; k < 3; ++k) {
      const int index = OrderAt(g, t + k);
      // The bounds tests come first, since the last test reads the vertex.
      if (index < 0 || static_cast<std::size_t>(index) >= g.vertices.size() ||
          (clipsNear && camera.WorldToDisplayPoint(g.vertices[static_cast<std::size_t>(index)]).z < camera.nearClipPlane))
        visible = false;
    }
    if (!visible) continue;
    for (std::size_t k = 0; k < 3; ++k) batch.indices.push_back(OrderAt(g, t + k));
  }
}

void AddWorldLineStrip(RenderList& list, const Camera& camera, const WorldGeometry& g, float width) {
  if (g.vertices.size() < 2) return;
  DrawBatch& batch = list.Add(g.texture, g.sortingOrder, g.sortDepth);
  const float half = std::max(0.5f, width / 2);
  const float nearPlane = camera.orthographic ? -1e30f : camera.nearClipPlane;
  const std::size_t count = OrderSize(g);
  for (std::size_t s = 0; s + 1 < count; ++s) {
    // A negative index becomes a huge unsigned number here, so the one bounds check below rejects
    // it too.
    const auto a = static_cast<std::size_t>(OrderAt(g, s)), b = static_cast<std::size_t>(OrderAt(g, s + 1));
    if (a >= g.vertices.size() || b >= g.vertices.size()) continue;
    const Vector3 pa = camera.WorldToDisplayPoint(g.vertices[a]), pb = camera.WorldToDisplayPoint(g.vertices[b]);
    if (pa.z < nearPlane || pb.z < nearPlane) continue;
    Vector2 dir{pb.x - pa.x, pb.y - pa.y};
    const float length = dir.Magnitude();
    // A segment with no length has no direction to divide by.
    if (length < 1e-4f) continue;
    // The direction turned a quarter and scaled to half the width: (10, 0) with half 2 gives (0,
    // 2), so the four corners lie 2 pixels either side of the line.
    const Vector2 normal = Vector2{-dir.y, dir.x} / length * half;
    const int first = static_cast<int>(batch.vertices.size());
    const Vector2 A{pa.x, pa.y}, B{pb.x, pb.y};
    batch.vertices.push_back({A + normal, ColorAt(g, a), UvAt(g, a)});
    batch.vertices.push_back({A - normal, ColorAt(g, a), UvAt(g, a)});
    batch.vertices.push_back({B - normal, ColorAt(g, b), UvAt(g, b)});
    batch.vertices.push_back({B + normal, ColorAt(g, b), UvAt(g, b)});
    for (int k : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + k);
  }
}

}  // namespace engine
