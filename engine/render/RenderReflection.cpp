// Scene-file names of the render components and records.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Each string is a field's name in scene files, separate from the member it points at: a member
// can be renamed in code alone, while a changed string no longer matches the files already
// written.
ENGINE_COMPONENT(Camera) {
  type.Field("orthographic", &Camera::orthographic);
  type.Field("orthographicSize", &Camera::orthographicSize);
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClipPlane", &Camera::nearClipPlane);
  type.Field("farClipPlane", &Camera::farClipPlane);
  type.Field("depth", &Camera::depth);
  type.Field("rect", &Camera::rect);
  type.Field("backgroundColor", &Camera::backgroundColor);
  type.Field("clearFlags", &Camera::clearFlags);
}

// Holds just the shared field; SpriteRenderer and MeshRenderer name Renderer as their base below
// instead of listing sortingOrder again.
ENGINE_COMPONENT(Renderer) { type.Field("sortingOrder", &Renderer::sortingOrder); }

ENGINE_COMPONENT_DERIVED(SpriteRenderer, Renderer) {
  // A resource path, not a picture: loading waits until loadedSprite() needs it. A picture given
  // to SetSprite has no entry here.
  type.Field("sprite", &SpriteRenderer::sprite);
  type.Field("color", &SpriteRenderer::color);
  type.Field("flipX", &SpriteRenderer::flipX);
  type.Field("flipY", &SpriteRenderer::flipY);
  // Takes effect when both parts are above zero; {0, 3}, for example, falls back to the sprite's
  // own size.
  type.Field("size", &SpriteRenderer::size);
}

ENGINE_RECORD(Mesh) {
  type.Field("name", &Mesh::name);
  type.Field("vertices", &Mesh::vertices);
  type.Field("normals", &Mesh::normals);
  type.Field("uvs", &Mesh::uvs);
  type.Field("colors", &Mesh::colors);
  type.Field("indices", &Mesh::indices);
  type.Field("topology", &Mesh::topology);
  type.Field("lineWidth", &Mesh::lineWidth);
}

ENGINE_RECORD(Material) {
  type.Field("shader", &Material::shader);
  type.Field("color", &Material::color);
  type.Field("mainTexture", &Material::mainTexture);
  type.Field("floats", &Material::floats);
  type.Field("vectors", &Material::vectors);
  type.Field("textures", &Material::textures);
}

ENGINE_COMPONENT(MeshFilter) { type.Field("mesh", &MeshFilter::mesh); }

ENGINE_COMPONENT_DERIVED(MeshRenderer, Renderer) {
  type.Field("material", &MeshRenderer::material);
}

}  // namespace engine
