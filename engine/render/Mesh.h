#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class MeshTopology { Triangles, LineStrip };

/// Geometry in an object's local space. Colours and uvs are optional (empty: white, zero).
struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // optional; lighting-free drawing ignores them
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<int> indices;
  MeshTopology topology = MeshTopology::Triangles;
  float lineWidth = 2;  // pixels, for line strips

  void Clear() { vertices.clear(); normals.clear(); uvs.clear(); colors.clear(); indices.clear(); }
  /// A w x h rectangle centred on the origin, in the z = 0 plane.
  [[nodiscard]] static Mesh Quad(float width, float height);
};
ENGINE_REFLECTED(Mesh);

}  // namespace engine

ENGINE_ENUM(engine::MeshTopology, Triangles, LineStrip)
ENGINE_RECORD_DECLARE(engine::Mesh)
