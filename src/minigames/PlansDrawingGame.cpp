/*
 * Registers the type under its own name, with no added fields.
 */
#include "src/minigames/PlansDrawingGame.h"

#include "engine/core/Reflection.h"

ENGINE_COMPONENT_DERIVED(PlansDrawingGame, OrderedTapsMinigame) {}
