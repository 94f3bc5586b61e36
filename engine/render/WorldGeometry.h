#pragma once
// World-space triangles and lines projected through a camera into a render list.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace engine {

class Camera;

struct WorldGeometry {
  const Texture* texture = nullptr;
  int sortingOrder = 0;
  float sortDepth = 0;
  const std::vector<Vector3>* vertices = nullptr;  // world space
  const std::vector<Vector2>* uvs = nullptr;       // optional
  const std::vector<Color>* colors = nullptr;      // optional
  const std::vector<int>* indices = nullptr;       // optional: the vertices in order
  Color tint = Color::White();
};

/// Triangles; those reaching behind the near plane of a perspective camera are left out.
void AddWorldTriangles(RenderList& list, const Camera& camera, const WorldGeometry& geometry);
/// A line through the vertices, `width` pixels wide.
void AddWorldLineStrip(RenderList& list, const Camera& camera, const WorldGeometry& geometry, float width);

}  // namespace engine
