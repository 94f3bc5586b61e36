/*
 * Builds a rectangle from four corners shared by two triangles, which meet along the diagonal from
 * corner 0 to corner 2.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh Mesh::Quad(float width, float height) {
  Mesh mesh;
  const float w = width / 2, h = height / 2;
  mesh.vertices = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
  mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace engine
