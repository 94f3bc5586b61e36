/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes to
 * FollowPointer, which finds the fraction along the slider's rect, and on through
 * SetNormalizedValue to SetValue, which clamps, stores, updates the visuals and then notifies.
 * LateUpdate refreshes the anchors as well, so a value or range written straight to the fields
 * also shows.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace engine {

bool Slider::AcceptsPointer() const { return interactable && isActiveAndEnabled(); }

float Slider::Clamped(float v) const {
  // Sorted so that a range may run backwards, such as 10 down to 0.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = Clamped(newValue);
  UpdateVisuals();
}

void Slider::SetValue(float newValue) {
  const float v = Clamped(newValue);
  if (v == value) return;
  value = v;
  UpdateVisuals();
  onValueChanged.Invoke(value);
}

void Slider::OnEnable() { SetValueWithoutNotify(value); }

void Slider::LateUpdate() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEvent& event) {
  if (AcceptsPointer()) FollowPointer(event.screenPosition);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
  if (AcceptsPointer()) FollowPointer(event.screenPosition);
}

void Slider::FollowPointer(Vector2 screenPosition) {
  const Canvas* canvas = CanvasOf(gameObject());
  const auto placement = PlacementOf(gameObject());
  if (!canvas || !placement) return;
  // Undoes the slider's own placement so that p and the rect are in the same frame; without an
  // inverse there is no position to read.
  const auto inverse = placement->toCanvas.Inverse();
  if (!inverse) return;
  const Vector2 p = inverse->Apply(canvas->ScreenToCanvas(screenPosition));
  const Rect& r = placement->rect;
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  float t = horizontal ? (r.width > 0 ? (p.x - r.x) / r.width : 0) : (r.height > 0 ? (p.y - r.y) / r.height : 0);
  // The pointer is measured from the left or bottom, so the other two directions count from the
  // far end.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() const {
  const float t = normalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (GameObject* fill = fillRect.Get()) {
    RectLayout& r = fill->transform.rect ? *fill->transform.rect : fill->transform.rect.emplace();
    // At t 0.3 a reversed fill spans 0.7 to 1, a normal one 0 to 0.3.
    const float from = reversed ? 1 - t : 0, to = reversed ? 1 : t;
    r.anchorMin = horizontal ? Vector2{from, 0} : Vector2{0, from};
    r.anchorMax = horizontal ? Vector2{to, 1} : Vector2{1, to};
  }
  if (GameObject* handle = handleRect.Get()) {
    RectLayout& r = handle->transform.rect ? *handle->transform.rect : handle->transform.rect.emplace();
    const float at = reversed ? 1 - t : t;
    // Both anchors share one coordinate along the slide, so the handle moves without stretching
    // that way.
    r.anchorMin = horizontal ? Vector2{at, 0} : Vector2{0, at};
    r.anchorMax = horizontal ? Vector2{at, 1} : Vector2{1, at};
  }
}

}  // namespace engine
