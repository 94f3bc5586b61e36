#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  Mesh mesh;
};
ENGINE_REFLECTED(MeshFilter);

}  // namespace engine
