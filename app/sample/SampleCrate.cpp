/*
 * Counts clicks and tints the sprite on odd counts, returning it to white on even ones; without a
 * SpriteRenderer only the count changes.
 */
#include "app/sample/SampleCrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

void SampleCrate::OnClick() {
  ++taps;
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
    sprite->color = taps % 2 == 1 ? engine::Color{1, 0.8f, 0.6f, 1} : engine::Color::White();
}

ENGINE_COMPONENT(SampleCrate) {
  type.Field("taps", &SampleCrate::taps);
  type.Method("OnClick", &SampleCrate::OnClick);
}

}  // namespace app
