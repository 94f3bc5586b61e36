#pragma once
#include "engine/core/Object.h"
#include "engine/ui/EventCallback.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between minValue and maxValue, set by dragging along the slider's rect. Moves the
/// fill's right (or top) anchor and the handle's anchors to show it.
class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  EventCallbackListOf<float> onValueChanged;

  /// Clamps (and rounds, with wholeNumbers) and, when the value changes, fires onValueChanged.
  void SetValue(float newValue);
  /// Sets the value without firing onValueChanged.
  void SetValueWithoutNotify(float newValue);
  /// The value as 0..1 between minValue and maxValue.
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  [[nodiscard]] bool AcceptsPointer() const override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  [[nodiscard]] float Clamped(float v) const;
  void FollowPointer(Vector2 screenPosition);
  void UpdateVisuals() const;
};
ENGINE_REFLECTED(Slider);

}  // namespace engine

ENGINE_ENUM(engine::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
