/*
 * Adds a visible result to the ordered taps: each hit goes to the base first, then reveals the tie
 * with the button's number. Start and ResetGame both hide every tie.
 */
#include "src/minigames/RebarTyingGame.h"

#include "engine/core/Reflection.h"
#include "src/minigames/TapReveal.h"

void RebarTyingGame::Start() { TapReveal::HideAll(rebarTies); }

void RebarTyingGame::ButtonHit(OrderedButtonBase& b) {
  OrderedTapsMinigame::ButtonHit(b);
  TapReveal::Reveal(b, rebarTies, buttonSplashes);
}

void RebarTyingGame::ResetGame() {
  OrderedTapsMinigame::ResetGame();
  TapReveal::HideAll(rebarTies);
}

// Both lists are indexed by button number, so entry 2 of each belongs to button number 2.
ENGINE_COMPONENT_DERIVED(RebarTyingGame, OrderedTapsMinigame) {
  type.Field("rebarTies", &RebarTyingGame::rebarTies).Field("buttonSplashes", &RebarTyingGame::buttonSplashes);
}
