#include "src/overlay/ui/ErrorPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark::UI {

void ErrorPanel::Start() { LookUp(); }

// A failure can be shown before the panel's first frame (a sign-in answered at once), so the
// look-up also happens on first use.
void ErrorPanel::LookUp() {
  if (!showTween) showTween = gameObject().GetComponent<TweenAlpha_VM>();
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void ErrorPanel::Show(const std::string& errorMessage) {
  LookUp();
  if (errorLabel) errorLabel->text = errorMessage;
  CatchInput(true);
  if (showTween) showTween->Play(true);
}

void ErrorPanel::Hide() {
  LookUp();
  CatchInput(false);
  if (showTween) showTween->Play(false);
}

// The box's OK button sits inside the group, so the group must be interactable while it shows.
void ErrorPanel::CatchInput(bool on) {
  showing_ = on;
  if (!canvasGroup) return;
  canvasGroup->blocksRaycasts = on;
  canvasGroup->interactable = on;
}

ENGINE_COMPONENT(ErrorPanel) {
  type.Field("errorLabel", &ErrorPanel::errorLabel);
  type.Method("Show", &ErrorPanel::Show).Method("Hide", &ErrorPanel::Hide);
}

}  // namespace Quorvell::Venmark::UI
