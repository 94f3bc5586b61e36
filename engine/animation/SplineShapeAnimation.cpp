/*
 * Draws an animated ribbon into the object's MeshFilter. Update advances the time, and Rebuild
 * runs when that time differs from the one last built. Rebuild blends the keyed knots, smooths
 * them into a line and lays a strip of triangles along it. Changing another setting, such as the
 * width, does not by itself cause a rebuild while the time stands still.
 */
#include "engine/animation/SplineShapeAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

std::vector<Vector3> SplineShapeAnimation::ShapeAt(float atTime) const {
  std::vector<Vector3> out;
  ShapeInto(atTime, out);
  return out;
}

void SplineShapeAnimation::ShapeInto(float atTime, std::vector<Vector3>& out) const {
  out.clear();
  if (keys.empty()) return;
  const auto copy = [&out](const std::vector<Vector3>& points) { out.assign(points.begin(), points.end()); };
  if (atTime <= keys.front().time) return copy(keys.front().points);
  if (atTime >= keys.back().time) return copy(keys.back().points);
  // Keys must be sorted by time. The two returns above leave a time strictly inside the range, so
  // `next` is neither the first key nor the end.
  const auto next = std::upper_bound(keys.begin(), keys.end(), atTime,
                                     [](float t, const SplineShapeKey& k) { return t < k.time; });
  const SplineShapeKey& a = *(next - 1);
  const SplineShapeKey& b = *next;
  // Shapes with different point counts cannot be paired, so the earlier one is held until the next
  // key. Otherwise, keys at 1 and 3 sampled at 1.5 give a weight of 0.25.
  if (a.points.size() != b.points.size() || b.time <= a.time) return copy(a.points);
  const float w = (atTime - a.time) / (b.time - a.time);
  for (std::size_t i = 0; i < a.points.size(); ++i) out.push_back(Vector3::LerpUnclamped(a.points[i], b.points[i], w));
}

std::vector<Vector3> SplineShapeAnimation::SampleCurve(const std::vector<Vector3>& knots, int samplesPerSpan) {
  std::vector<Vector3> out;
  SampleCurveInto(knots, samplesPerSpan, out);
  return out;
}

// Gives (knots - 1) * samples + 1 points: 4 knots at 5 samples make 16. `out` must not be `knots`,
// as it is cleared first.
void SplineShapeAnimation::SampleCurveInto(const std::vector<Vector3>& knots, int samplesPerSpan, std::vector<Vector3>& out) {
  out.clear();
  if (knots.size() < 2) {
    out.assign(knots.begin(), knots.end());
    return;
  }
  const int samples = std::max(1, samplesPerSpan);
  const std::size_t last = knots.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    // The end spans lack an outer neighbour, so the end knot stands in for it.
    const Vector3 p0 = knots[i == 0 ? 0 : i - 1];
    const Vector3 p3 = knots[std::min(i + 2, last)];
    for (int s = 0; s < samples; ++s)
      out.push_back(CatmullRom(p0, knots[i], knots[i + 1], p3, static_cast<float>(s) / static_cast<float>(samples)));
  }
  // Each span stops short of t = 1, where the next begins, so the final knot is added here.
  out.push_back(knots[last]);
}

void SplineShapeAnimation::Rebuild() {
  auto* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter) {
    // `built_` stays false on this path, so Update tries again each frame, but the warning is
    // logged once.
    if (!warned_) Log::Warning("SplineShapeAnimation on " + gameObject().Path() + " has no MeshFilter to draw into");
    warned_ = true;
    return;
  }
  built_ = true;
  builtTime_ = time;
  // Played every frame: the knots and the curve reuse their buffers.
  ShapeInto(time, knots_);
  SampleCurveInto(knots_, samplesPerSpan, line_);
  const std::vector<Vector3>& line = line_;
  Mesh& mesh = filter->mesh;
  mesh.Clear();
  mesh.topology = MeshTopology::Triangles;
  if (line.size() < 2) return;
  float travelled = 0;
  float total = 0;
  for (std::size_t i = 1; i < line.size(); ++i) total += Vector3::Distance(line[i - 1], line[i]);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i > 0) travelled += Vector3::Distance(line[i - 1], line[i]);
    const Vector3 tangent = (line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1]).Normalized();
    Vector3 side = Vector3{-tangent.y, tangent.x, 0}.Normalized();
    // The side ignores z, so it is zero where the line runs straight along z or the neighbours
    // coincide; a fixed direction keeps the ribbon's width there.
    if (side == Vector3{}) side = {0, 1, 0};
    const float u = total > 0 ? travelled / total : 0;
    mesh.vertices.push_back(line[i] + side * (width / 2));
    mesh.vertices.push_back(line[i] - side * (width / 2));
    mesh.uvs.push_back({u, 1});
    mesh.uvs.push_back({u, 0});
  }
  for (int i = 0; i + 1 < static_cast<int>(line.size()); ++i) {
    // Point i owns vertices 2i and 2i + 1, so the first quad is 0, 1, 2 and 1, 3, 2, both wound
    // the same way.
    const int a = 2 * i;
    mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
}

void SplineShapeAnimation::Start() { Rebuild(); }

void SplineShapeAnimation::Update() {
  // The cap makes the time land exactly on `endTime`, so the last shape is built once and then
  // left alone.
  if (playing && time < endTime) time = std::min(time + speed * world().clock.deltaTime, endTime);
  if (!built_ || time != builtTime_) Rebuild();
}

}  // namespace engine
