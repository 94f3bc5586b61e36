/*
 * Checks every frame whether the container has no children left, and wins only while the minigame
 * accepts input.
 */
#include "src/minigames/WinWhenCleared.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

void WinWhenCleared::Update() {
  if (minigame && minigame->AcceptsInput() && transform().childCount() == 0) minigame->WinMinigame(SuccessTypes::COMPLETED);
}

ENGINE_COMPONENT(WinWhenCleared) { type.Field("minigame", &WinWhenCleared::minigame); }
