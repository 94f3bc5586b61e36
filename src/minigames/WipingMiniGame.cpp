/*
 * Registers the wipe game's single field on top of the base minigame's.
 */
#include "src/minigames/WipingMiniGame.h"

#include "engine/core/Reflection.h"

ENGINE_COMPONENT_DERIVED(WipingMiniGame, MiniGameBase) { type.Field("coverTexture", &WipingMiniGame::coverTexture); }
