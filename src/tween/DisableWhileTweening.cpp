/*
 * Caches the button and the canvas group on waking, then on every update rewrites one
 * `interactable` flag from the state of the watched tween.
 */
#include "src/tween/DisableWhileTweening.h"

#include "engine/core/GameObject.h"

void DisableWhileTweening::Awake() {
  mButton = gameObject().GetComponent<engine::Button>();
  mCanvas = gameObject().GetComponent<engine::CanvasGroup>();
}

void DisableWhileTweening::Update() {
  const engine::UITweener* tween = tweener.Get();
  // An empty `tweener` counts as idle, so input stays on.
  const bool idle = !(tween && tween->isActiveAndEnabled());
  // The canvas group is written only when there is no button.
  if (engine::Button* button = mButton.Get()) button->interactable = idle;
  else if (engine::CanvasGroup* canvas = mCanvas.Get()) canvas->interactable = idle;
}
