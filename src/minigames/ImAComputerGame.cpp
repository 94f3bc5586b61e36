/*
 * Deals the keys anew for each play while the container's layout group is on, then switches the
 * group off so that it stops arranging them. StartMinigame and ResetGame share DealKeys but freeze
 * at different moments: the start waits out delayToStartTimer in a routine, the reset freezes at
 * once.
 */
#include "src/minigames/ImAComputerGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UILayout.h"

void ImAComputerGame::SetLayoutOn(bool on) {
  if (!buttonShuffler) return;
  if (auto* layout = buttonShuffler->gameObject().GetComponent<engine::LayoutGroup>()) layout->SetEnabled(on);
  else engine::Log::Error(gameObject().Path() + ": the key container has no layout group");
}

void ImAComputerGame::DealKeys() {
  // The layout must come on first, because an earlier start or reset has left it off and the new
  // order would not be laid out.
  SetLayoutOn(true);
  if (buttonShuffler) buttonShuffler->Shuffle();
  else engine::Log::Error(gameObject().Path() + ": the computer game has no buttonShuffler");
  if (buttonRandomizer) buttonRandomizer->Randomize();
  else engine::Log::Error(gameObject().Path() + ": the computer game has no buttonRandomizer");
  // Lay the keys out now: the layout is only worked out when something asks where a key is, and
  // it is switched off again before anything might.
  if (buttonShuffler && buttonShuffler->transform().childCount() > 0)
    (void)engine::PlacementOf(buttonShuffler->transform().GetChild(0).gameObject());
}

void ImAComputerGame::StartMinigame() {
  OrderedTapsMinigame::StartMinigame();
  DealKeys();
  StartRoutine(FreezeLayoutAfterDelay());
}

engine::Routine ImAComputerGame::FreezeLayoutAfterDelay() {
  // Counted from the start of the play, so the layout stays live for the whole start delay.
  co_await engine::WaitForSeconds(delayToStartTimer);
  SetLayoutOn(false);
}

void ImAComputerGame::ResetGame() {
  OrderedTapsMinigame::ResetGame();
  DealKeys();
  SetLayoutOn(false);
}

ENGINE_COMPONENT_DERIVED(ImAComputerGame, OrderedTapsMinigame) {
  type.Field("buttonShuffler", &ImAComputerGame::buttonShuffler).Field("buttonRandomizer", &ImAComputerGame::buttonRandomizer);
}
