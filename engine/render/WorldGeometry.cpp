#include "engine/render/WorldGeometry.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {

Color ColorAt(const WorldGeometry& g, std::size_t i) {
  Color c = g.colors && i < g.colors->size() ? (*g.colors)[i] : Color::White();
  return {c.r * g.tint.r, c.g * g.tint.g, c.b * g.tint.b, c.a * g.tint.a};
}

Vector2 UvAt(const WorldGeometry& g, std::size_t i) { return g.uvs && i < g.uvs->size() ? (*g.uvs)[i] : Vector2{}; }

std::vector<int> Order(const WorldGeometry& g) {
  if (g.indices && !g.indices->empty()) return *g.indices;
  std::vector<int> order(g.vertices->size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  return order;
}

}  // namespace

void AddWorldTriangles(RenderList& list, const Camera& camera, const WorldGeometry& g) {
  if (!g.vertices || g.vertices->empty()) return;
  std::vector<Vector3> projected(g.vertices->size());
  for (std::size_t i = 0; i < projected.size(); ++i) projected[i] = camera.WorldToDisplayPoint((*g.vertices)[i]);
  const std::vector<int> order = Order(g);
  DrawBatch& batch = list.Add(g.texture, g.sortingOrder, g.sortDepth);
  batch.vertices.reserve(projected.size());
  for (std::size_t i = 0; i < projected.size(); ++i)
    batch.vertices.push_back({{projected[i].x, projected[i].y}, ColorAt(g, i), UvAt(g, i)});
  const float nearPlane = camera.orthographic ? -1e30f : camera.nearClipPlane;
  for (std::size_t t = 0; t + 2 < order.size(); t += 3) {
    bool visible = true;
    for (std::size_t k = 0; k < 3; ++k) {
      const int index = order[t + k];
      if (index < 0 || static_cast<std::size_t>(index) >= projected.size() || projected[static_cast<std::size_t>(index)].z < nearPlane)
        visible = false;
    }
    if (!visible) continue;
    batch.indices.insert(batch.indices.end(), order.begin() + static_cast<std::ptrdiff_t>(t),
                         order.begin() + static_cast<std::ptrdiff_t>(t + 3));
  }
}

void AddWorldLineStrip(RenderList& list, const Camera& camera, const WorldGeometry& g, float width) {
  if (!g.vertices || g.vertices->size() < 2) return;
  const std::vector<int> order = Order(g);
  DrawBatch& batch = list.Add(g.texture, g.sortingOrder, g.sortDepth);
  const float half = std::max(0.5f, width / 2);
  const float nearPlane = camera.orthographic ? -1e30f : camera.nearClipPlane;
  for (std::size_t s = 0; s + 1 < order.size(); ++s) {
    const auto a = static_cast<std::size_t>(order[s]), b = static_cast<std::size_t>(order[s + 1]);
    if (a >= g.vertices->size() || b >= g.vertices->size()) continue;
    const Vector3 pa = camera.WorldToDisplayPoint((*g.vertices)[a]), pb = camera.WorldToDisplayPoint((*g.vertices)[b]);
    if (pa.z < nearPlane || pb.z < nearPlane) continue;
    Vector2 dir{pb.x - pa.x, pb.y - pa.y};
    const float length = dir.Magnitude();
    if (length < 1e-4f) continue;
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
