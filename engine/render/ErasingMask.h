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
/// point or the radius change. The masked copy is kept and edited in place: a new erase first
/// restores from the source only the texels the last one cleared.
class ErasingMask {
 public:
  /// `source` with the texels of `mesh` (placed at `worldVertices`) within `radius` of `centre`
  /// cleared; `source` itself when nothing is erased.
  [[nodiscard]] std::shared_ptr<const Texture> Apply(const std::shared_ptr<const Texture>& source, const Mesh& mesh,
                                                     const std::vector<Vector3>& worldVertices, Vector3 centre,
                                                     float radius);

 private:
  /// Texels from (x0, y0) to (x1, y1), y from the bottom row; empty when x1 < x0.
  struct TexelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };

  [[nodiscard]] TexelBox Erase(Texture& texture, const Mesh& mesh, const std::vector<Vector3>& worldVertices) const;
  void RestoreErased();

  std::shared_ptr<const Texture> source_;
  std::uint64_t sourceRevision_ = 0;
  std::vector<Vector3> vertices_;
  Vector3 centre_;
  float radius_ = 0;
  std::shared_ptr<Texture> masked_;
  TexelBox erased_;
};

}  // namespace engine
