/*
 * Logs the swing length once the base Awake has measured it.
 */
#include "src/minigames/ExcavatorMinigame.h"

#include "engine/core/Log.h"

void ExcavatorMinigame::Awake() {
  HoldAnimatedMeterGame::Awake();
  engine::Log::Debug("Excavator swing length: " + std::to_string(baseLengthOfSwing()));
}
