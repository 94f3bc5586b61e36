/*
 * Turns pointer calls into callback lists and a remembered press, which LateUpdate reads each
 * frame to choose the tint.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Button::AcceptsPointer() const { return interactable && isActiveAndEnabled(); }

void Button::OnPointerDown(const PointerEvent&) {
  if (!AcceptsPointer()) return;
  pressed_ = true;
  onPressed.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Tests the recorded press rather than AcceptsPointer(), so a button disabled while held still
  // releases.
  if (!pressed_) return;
  pressed_ = false;
  onReleased.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (AcceptsPointer()) onClick.Invoke();
}

Graphic* Button::OwnGraphic() {
  // Searches again whenever the cached reference yields null.
  if (Graphic* graphic = ownGraphic_.Get()) return graphic;
  Graphic* graphic = gameObject().GetComponent<Graphic>();
  ownGraphic_.Reset(graphic);
  return graphic;
}

void Button::LateUpdate() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) graphic = OwnGraphic();
  if (!graphic) return;
  // Disabled outranks pressed.
  graphic->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
