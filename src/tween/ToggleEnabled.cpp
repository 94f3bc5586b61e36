/*
 * Sends every switch through SetTargetEnabled, which drives the button when button() returns one
 * and the object's active state otherwise.
 */
#include "src/tween/ToggleEnabled.h"

#include "engine/core/GameObject.h"

void ToggleEnabled::Awake() {
  if (engine::Button* found = gameObject().GetComponent<engine::Button>(); found && toggleButtonIsEnable) uiButton = found;
  // Without a button to drive, a false default deactivates the whole object on waking.
  SetTargetEnabled(enabledByDefault);
}

void ToggleEnabled::Toggle() {
  // Flips the state read from the target itself, so changes made elsewhere are taken into account.
  if (engine::Button* b = button()) SetTargetEnabled(!b->enabled());
  else SetTargetEnabled(!gameObject().activeSelf());
}

void ToggleEnabled::SetTargetEnabled(bool enabled) {
  if (engine::Button* b = button()) b->SetEnabled(enabled);
  else gameObject().SetActive(enabled);
}
