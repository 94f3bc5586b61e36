#pragma once
#include "engine/core/Object.h"
#include "engine/ui/EventCallback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// A tappable control: onPressed when the finger goes down, onReleased when it lifts, onClick when
/// it lifts over the button. Tints its target graphic by state.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  EventCallbackList onClick;
  EventCallbackList onPressed;
  EventCallbackList onReleased;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  [[nodiscard]] bool isPressed() const { return pressed_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  [[nodiscard]] bool AcceptsPointer() const override;

 protected:
  void LateUpdate() override;

 private:
  /// The graphic on the button's own object that LateUpdate tints when targetGraphic is unset,
  /// found once: components are only ever appended, so the first one stays first while it lives.
  [[nodiscard]] Graphic* OwnGraphic();

  bool pressed_ = false;
  Ref<Graphic> ownGraphic_;
};
ENGINE_REFLECTED(Button);

}  // namespace engine
