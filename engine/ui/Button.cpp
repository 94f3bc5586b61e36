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
  if (!pressed_) return;
  pressed_ = false;
  onReleased.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (AcceptsPointer()) onClick.Invoke();
}

void Button::LateUpdate() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) graphic = gameObject().GetComponent<Graphic>();
  if (!graphic) return;
  graphic->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
