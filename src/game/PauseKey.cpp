/*
 * Turns the release of a named key into a click on a button, through the same onClick callbacks as
 * a tap.
 */
#include "src/game/PauseKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

engine::Key PauseKey::ResolvedKey() {
  if (resolvedName_ != key) {  // starts as "", which names no key
    resolvedName_ = key;
    resolved_ = engine::KeyFromName(key);
  }
  return resolved_;
}

void PauseKey::Update() {
  engine::Button* target = button.Get();
  // An unusable button swallows the key: a release in such a frame is not kept for later.
  if (!target || !target->interactable || !target->isActiveAndEnabled()) return;
  if (world().Service<engine::Input>().GetKeyUp(ResolvedKey())) target->onClick.Invoke();
}

ENGINE_COMPONENT(PauseKey) { type.Field("key", &PauseKey::key).Field("button", &PauseKey::button); }
