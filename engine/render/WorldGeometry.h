#pragma once
// World-space triangles and lines projected through a camera into a render list.
#include <span>

#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace engine {

class Camera;

struct WorldGeometry {
  const Texture* texture = nullptr;
  int sortingOrder = 0;
  float sortDepth = 0;
  std::span<const Vector3> vertices;  // world space
  std::span<const Vector2> uvs;       // optional
  std::span<const Color> colors;      // optional
  std::span<const int> indices;       // optional: the vertices in order
  Color tint = Color::White();
};

/// Triangles; those reaching behind the near plane of a perspective camera are left out.
void AddWorldTriangles(RenderList& list, const Camera& camera, const WorldGeometry& geometry);
/// A line through the vertices, `width` pixels wide.
void AddWorldLineStrip(RenderList& list, const Camera& camera, const WorldGeometry& geometry, float width);

}  // namespace engine
