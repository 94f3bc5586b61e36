/*
 * Looks the canvas group up once at start, then rewrites both of its input flags from its alpha on
 * every update, so values set elsewhere do not last.
 */
#include "src/tween/DisableWhileInvisible.h"

#include "engine/core/GameObject.h"

void DisableWhileInvisible::Start() { mCanvas = gameObject().GetComponent<engine::CanvasGroup>(); }

void DisableWhileInvisible::Update() {
  engine::CanvasGroup* canvas = mCanvas.Get();
  if (!canvas) return;
  const bool visible = canvas->alpha >= alphaCutoff;
  canvas->interactable = visible;
  canvas->blocksRaycasts = visible;
}
