#pragma once
// Where an alpha tween finds an object's transparency: a canvas group, a sprite renderer, a mesh
// renderer's material or a UI graphic, looked up once.
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The visuals an alpha tween drives; reads take the first present, and so do writes (with the
/// material ahead of the graphic). Only the alpha channel of a colour changes.
struct AlphaTarget {
  Ref<CanvasGroup> canvas;
  Ref<SpriteRenderer> sprite;
  Ref<MeshRenderer> material;  // its own material, only kept when there is no sprite renderer
  Ref<Graphic> readGraphic;
  Ref<Graphic> writeGraphic;

  /// The canvas group, sprite renderer and material of `go` (the graphics are the caller's choice).
  [[nodiscard]] static AlphaTarget Of(const GameObject& go);
  /// 1 when the object has nothing transparent.
  [[nodiscard]] float Read() const;
  /// Nothing happens when the object has nothing transparent.
  void Write(float alpha) const;
  /// The alpha a write changes; null when the object has nothing transparent.
  [[nodiscard]] float* Slot() const;
};

}  // namespace engine
