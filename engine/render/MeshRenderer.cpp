/*
 * Turns an object's mesh and material into a WorldGeometry and adds it to the render list as
 * triangles or a line strip. Vertices are moved to world space first, because both the erasing
 * mask and the drawing need them there.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldGeometry.h"

namespace engine {

void MeshRenderer::Render(const Camera& camera, RenderList& list) const {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter || filter->mesh.vertices.empty()) return;
  const Mesh& mesh = filter->mesh;
  std::shared_ptr<const Texture> texture = material.GetRuntimeTexture("_MainTex");
  // A texture set at run time wins; the resource path is consulted just when there is none.
  if (!texture) texture = textureSlot_.Get(world(), material.mainTexture, &LoadTexture);
  std::vector<Vector3>& worldVertices = worldVertices_;
  worldVertices.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < worldVertices.size(); ++i) worldVertices[i] = transform().TransformPoint(mesh.vertices[i]);
  if (material.shader == kErasingShader) {
    const Vector4 at = material.GetVector("_ObjPos");
    // Apply() hands a null texture straight back, so a material without one needs no check here.
    texture = erasingMask_.Apply(texture, mesh, worldVertices, {at.x, at.y, at.z}, material.GetFloat("_Radius"));
  }
  WorldGeometry g;
  g.texture = texture.get();
  g.sortingOrder = sortingOrder;
  // The whole mesh sorts by the distance of its object's origin, wherever its vertices lie.
  g.sortDepth = camera.WorldToViewportPoint(transform().position()).z;
  g.vertices = worldVertices;
  g.uvs = mesh.uvs;
  g.colors = mesh.colors;
  g.indices = mesh.indices;
  g.tint = material.color;
  if (mesh.topology == MeshTopology::LineStrip) AddWorldLineStrip(list, camera, g, mesh.lineWidth);
  else AddWorldTriangles(list, camera, g);
}

}  // namespace engine
