/*
 * Reads and writes a single alpha through alpha() and SetAlpha(): the widget's colour alpha, else
 * the canvas group's. Awake picks the target once, and the public calls then record `visible` and
 * write the new alpha.
 */
#include "src/tween/ToggleAlpha.h"

#include "engine/core/GameObject.h"

void ToggleAlpha::Awake() {
  widget = gameObject().GetComponent<engine::Graphic>();
  if (!widget) panel = gameObject().GetComponent<engine::CanvasGroup>();
  visible = alpha() != 0.0f;
}

float ToggleAlpha::alpha() const {
  if (const engine::Graphic* w = widget.Get()) return w->color.a;
  if (const engine::CanvasGroup* p = panel.Get()) return p->alpha;
  // With neither target the element counts as hidden, and SetAlpha writes nothing.
  return 0.0f;
}

void ToggleAlpha::SetAlpha(float a) {
  if (engine::Graphic* w = widget.Get()) w->color.a = a;
  else if (engine::CanvasGroup* p = panel.Get()) p->alpha = a;
}

void ToggleAlpha::Toggle() {
  // Read afresh, since the alpha can change without these calls: 0.3 goes to 1, while 0 stays 0.
  visible = alpha() != 0.0f;
  SetAlpha(visible ? 1.0f : 0.0f);
}

void ToggleAlpha::Enable() {
  visible = true;
  SetAlpha(1.0f);
}

void ToggleAlpha::Disable() {
  visible = false;
  SetAlpha(0.0f);
}

void ToggleAlpha::ToggleToValue() {
  visible = alpha() != 0.0f;
  SetAlpha(visible ? setTo : 0.0f);
}

void ToggleAlpha::EnableToValue() {
  visible = true;
  SetAlpha(setTo);
}
