/*
 * Finds an object's alpha by trying its visuals in a fixed order: Of fills the references, Read
 * returns the first that resolves, and Write goes through Slot.
 */
#include "engine/toolkit/AlphaTarget.h"

#include "engine/core/GameObject.h"

namespace engine {

AlphaTarget AlphaTarget::Of(const GameObject& go) {
  AlphaTarget target;
  target.canvas = go.GetComponent<CanvasGroup>();
  target.sprite = go.GetComponent<SpriteRenderer>();
  if (!target.sprite) target.material = go.GetComponent<MeshRenderer>();
  return target;
}

float AlphaTarget::Read() const {
  if (auto* c = canvas.Get()) return c->alpha;
  if (auto* s = sprite.Get()) return s->color.a;
  if (auto* g = readGraphic.Get()) return g->color.a;
  if (auto* m = material.Get()) return m->material.color.a;
  return 1.0f;
}

void AlphaTarget::Write(float alpha) const {
  if (float* slot = Slot()) *slot = alpha;
}

float* AlphaTarget::Slot() const {
  if (auto* c = canvas.Get()) return &c->alpha;
  if (auto* s = sprite.Get()) return &s->color.a;
  // Read asks readGraphic before the material, so with both set a read and a write can reach
  // different alphas.
  if (auto* m = material.Get()) return &m->material.color.a;
  if (auto* g = writeGraphic.Get()) return &g->color.a;
  return nullptr;
}

}  // namespace engine
