/*
 * Each frame, lets the canvas group on the same object take input only while its alpha is above 0;
 * even 0.01 is enough, and without a group nothing happens.
 */
#include "src/overlay/ui/AlphaSetsInteractable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvell::Venmark::UI {

void AlphaSetsInteractable::Start() { canvasGroup = gameObject().GetComponent<engine::CanvasGroup>(); }

void AlphaSetsInteractable::Update() {
  if (!canvasGroup) return;
  const bool visible = canvasGroup->alpha > 0;
  canvasGroup->blocksRaycasts = visible;
  canvasGroup->interactable = visible;
}

ENGINE_COMPONENT(AlphaSetsInteractable) {}

}  // namespace Quorvell::Venmark::UI
