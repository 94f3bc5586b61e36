#pragma once
// Modifiers deform the mesh of their object's MeshFilter each frame, in component order, starting
// from the mesh as it was before them. Code that replaces the mesh's vertices gives the modifiers
// a new starting shape; when the last modifier goes, the mesh gets its starting shape back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Base of the mesh deformers.
class MeshModifier : public Component {
 public:
  /// Moves the vertices (in the object's local space) from their shape before this modifier.
  virtual void Modify(std::vector<Vector3>& vertices) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
ENGINE_REFLECTED(MeshModifier);

}  // namespace engine
