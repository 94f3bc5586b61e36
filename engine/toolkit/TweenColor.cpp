/*
 * Blends the colour of one visual in place. Reading and writing both go through slot, which looks
 * the components up on its first call and picks the first one present on every call, the UI
 * graphic ahead of the renderers.
 */
#include "engine/toolkit/TweenColor.h"

namespace engine {

Color* TweenColor::slot() {
  if (!cached_) {
    cached_ = true;
    graphic_ = gameObject().GetComponent<Graphic>();
    sprite_ = gameObject().GetComponent<SpriteRenderer>();
    mesh_ = gameObject().GetComponent<MeshRenderer>();
  }
  if (auto* g = graphic_.Get()) return &g->color;
  if (auto* s = sprite_.Get()) return &s->color;
  if (auto* m = mesh_.Get()) return &m->material.color;
  return nullptr;
}

Color TweenColor::value() {
  const Color* color = slot();
  return color ? *color : Color::White();
}

void TweenColor::SetValue(Color color) {
  if (Color* target = slot()) *target = color;
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(Color::Lerp(from, to, factor)); }

}  // namespace engine
