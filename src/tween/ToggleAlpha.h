#pragma once
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

/// Shows or hides a UI element by its alpha, for buttons and events to call. Drives the object's
/// widget (any UI graphic, toolkit sprites included), else its canvas group.
class ToggleAlpha : public engine::Component {
 public:
  /// The alpha ToggleToValue and EnableToValue show.
  float setTo = 1;

  /// Snaps a visible (even partly faded) element to fully shown; a hidden one stays hidden.
  void Toggle();
  void Enable();
  void Disable();
  /// As Toggle, showing `setTo` instead of 1.
  void ToggleToValue();
  void EnableToValue();

 protected:
  void Awake() override;

 private:
  [[nodiscard]] float alpha() const;
  void SetAlpha(float alpha);
  bool visible = false;
  engine::Ref<engine::Graphic> widget;
  engine::Ref<engine::CanvasGroup> panel;
};
ENGINE_REFLECTED(ToggleAlpha);
