/*
 * Runs the dark layer's fade and its tap catching together. Input switches immediately, so taps
 * pass through as soon as Undarken is called, even while the layer is still fading. Calls are not
 * counted: a single Undarken lifts the layer however many Darken calls came before.
 */
#include "src/overlay/ui/OverlayFadeController.h"

#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark::UI {

void OverlayFadeController::Darken() {
  if (fadeTween) fadeTween->Play(true);
  CatchInput(true);
}

void OverlayFadeController::Undarken() {
  if (fadeTween) fadeTween->Play(false);
  CatchInput(false);
}

void OverlayFadeController::CatchInput(bool on) {
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = on;
    canvasGroup->interactable = on;
  }
  if (darkImage) darkImage->raycastTarget = on;
}

ENGINE_COMPONENT(OverlayFadeController) {
  type.Field("fadeTween", &OverlayFadeController::fadeTween)
      .Field("canvasGroup", &OverlayFadeController::canvasGroup)
      .Field("darkImage", &OverlayFadeController::darkImage);
  type.Method("Darken", &OverlayFadeController::Darken).Method("Undarken", &OverlayFadeController::Undarken);
}

}  // namespace Quorvell::Venmark::UI
