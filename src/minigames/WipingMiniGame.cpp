#include "src/minigames/WipingMiniGame.h"

#include "engine/core/Reflection.h"

void WipingMiniGame::StartMinigame() { MiniGameBase::StartMinigame(); }

ENGINE_COMPONENT_DERIVED(WipingMiniGame, MiniGameBase) { type.Field("coverTexture", &WipingMiniGame::coverTexture); }
