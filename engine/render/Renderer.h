#pragma once
// Base of components that draw into the world seen by cameras.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class RenderList;
class Camera;

/// Something drawn by every camera: sorted by sortingOrder, then from far to near.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  /// Adds this renderer's triangles, seen by `camera`, to `list`.
  virtual void Render(const Camera& camera, RenderList& list) const = 0;

 protected:
  void OnEnable() override;
};
ENGINE_REFLECTED(Renderer);

}  // namespace engine
