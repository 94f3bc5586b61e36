#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

/// Switches the object's button on and off, or (without a button, or when told to) the object
/// itself, for buttons and events to call.
class ToggleEnabled : public engine::Component {
 public:
  /// Drive the button's enabled state instead of the object's activity.
  bool toggleButtonIsEnable = true;
  /// The state applied on creation.
  bool enabledByDefault = true;

  void Toggle();
  void Enable() { SetTargetEnabled(true); }
  void Disable() { SetTargetEnabled(false); }
  /// Reached by name as "SetEnabled"; the component's own enabled flag is not touched.
  void SetTargetEnabled(bool enabled);

 protected:
  void Awake() override;

 private:
  [[nodiscard]] engine::Button* button() const { return toggleButtonIsEnable ? uiButton.Get() : nullptr; }
  engine::Ref<engine::Button> uiButton;
};
ENGINE_REFLECTED(ToggleEnabled);
