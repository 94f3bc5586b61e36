/*
 * Plays the fade forwards or backwards and switches tap blocking at once, without waiting for the
 * fade. Both components are looked up in Awake, so a Show before that has no effect.
 */
#include "src/overlay/ui/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark::UI {

void LoadingPanel::Awake() {
  showTween = gameObject().GetComponent<TweenAlpha_VM>();
  canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void LoadingPanel::Show() {
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  if (showTween) showTween->Play(true);
}

void LoadingPanel::Hide() {
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  if (showTween) showTween->Play(false);
}

ENGINE_COMPONENT(LoadingPanel) { type.Method("Show", &LoadingPanel::Show).Method("Hide", &LoadingPanel::Hide); }

}  // namespace Quorvell::Venmark::UI
