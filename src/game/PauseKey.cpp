#include "src/game/PauseKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

void PauseKey::Update() {
  engine::Button* target = button.Get();
  if (!target || !target->interactable || !target->isActiveAndEnabled()) return;
  if (world().Service<engine::Input>().GetKeyUp(key)) target->onClick.Invoke();
}

ENGINE_COMPONENT(PauseKey) { type.Field("key", &PauseKey::key).Field("button", &PauseKey::button); }
