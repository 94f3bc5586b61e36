#pragma once
// The software form of the erasing shader: a copy of a mesh's texture with every texel whose point
// on the mesh lies within a radius of a world point made transparent.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/platform/Texture.h"

namespace engine {

/// Masks a texture for one mesh renderer, redone only when the texture, the mesh's place, the
/// point or the radius change.
class ErasingMask {
 public:
  /// `source` with the texels of `mesh` (placed at `worldVertices`) within `radius` of `centre`
  /// cleared; `source` itself when nothing is erased.
  [[nodiscard]] std::shared_ptr<const Texture> Apply(const std::shared_ptr<const Texture>& source, const Mesh& mesh,
                                                     const std::vector<Vector3>& worldVertices, Vector3 centre,
                                                     float radius);

 private:
  void Erase(Texture& texture, const Mesh& mesh, const std::vector<Vector3>& worldVertices) const;

  std::shared_ptr<const Texture> source_;
  std::uint64_t sourceRevision_ = 0;
  std::vector<Vector3> vertices_;
  Vector3 centre_;
  float radius_ = 0;
  std::shared_ptr<Texture> masked_;
};

}  // namespace engine
