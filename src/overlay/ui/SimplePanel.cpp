/*
 * Keeps the `showing` flag and hands the movement to the tween on the same object; without a tween
 * only the flag changes.
 */
#include "src/overlay/ui/SimplePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "src/tween/UITweener_VM.h"

namespace Quorvell::Venmark::UI {

void SimplePanel::Start() { (void)Tween(); }

UITweener_VM* SimplePanel::Tween() {
  // Looked up on demand, because a panel may be shown or hidden before its Start has run.
  if (!showTween) showTween = gameObject().GetComponent<UITweener_VM>();
  return showTween;
}

void SimplePanel::Show() {
  showing = true;
  if (UITweener_VM* tween = Tween()) tween->Play(true);
}

void SimplePanel::Hide() {
  showing = false;
  if (UITweener_VM* tween = Tween()) tween->Play(false);
}

void SimplePanel::Toggle() {
  showing = !showing;
  if (UITweener_VM* tween = Tween()) tween->Toggle();
}

ENGINE_COMPONENT(SimplePanel) {
  type.Field("showing", &SimplePanel::showing);
  type.Method("Show", &SimplePanel::Show).Method("Hide", &SimplePanel::Hide).Method("Toggle", &SimplePanel::Toggle);
}

}  // namespace Quorvell::Venmark::UI
