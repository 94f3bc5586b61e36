/*
 * Registers the render library's components and assets with the engine's reflection in one call,
 * the base Renderer ahead of SpriteRenderer, which derives from it; types left out here are not
 * registered by it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  engine::Register<Camera>();
  engine::Register<Renderer>();
  engine::Register<SpriteRenderer>();
  engine::Register<Mesh>();
  engine::Register<Material>();
  engine::Register<MeshFilter>();
  engine::Register<MeshRenderer>();
}

}  // namespace engine
