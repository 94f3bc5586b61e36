/*
 * Hides the pieces in forms at start and after the base reset; on a tap, TapReveal runs after the
 * ordered-tap handling, with the hit button selecting what appears.
 */
#include "src/minigames/MetalFormingGame.h"

#include "engine/core/Reflection.h"
#include "src/minigames/TapReveal.h"

void MetalFormingGame::Start() { TapReveal::HideAll(forms); }

void MetalFormingGame::ButtonHit(OrderedButtonBase& b) {
  OrderedTapsMinigame::ButtonHit(b);
  TapReveal::Reveal(b, forms, buttonSplashes);
}

void MetalFormingGame::ResetGame() {
  OrderedTapsMinigame::ResetGame();
  TapReveal::HideAll(forms);
}

ENGINE_COMPONENT_DERIVED(MetalFormingGame, OrderedTapsMinigame) {
  type.Field("forms", &MetalFormingGame::forms).Field("buttonSplashes", &MetalFormingGame::buttonSplashes);
}
