#pragma once
#include <vector>

#include "engine/render/ErasingMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws the MeshFilter's mesh of its object with a material.
class MeshRenderer : public Renderer {
 public:
  Material material;

  void Render(const Camera& camera, RenderList& list) const override;

 private:
  mutable TextureSlot textureSlot_;
  mutable ErasingMask erasingMask_;
  mutable std::vector<Vector3> worldVertices_;  // this frame's vertices in world space, kept for its storage
};
ENGINE_REFLECTED(MeshRenderer);

}  // namespace engine
