/*
 * Lets the stepping game drive the hammer's animator, playing "Go" for a step and stopping it by
 * setting its speed to 0.
 */
#include "src/minigames/HammerTimeScript.h"

#include "src/minigames/TradeAnimation.h"

void HammerTimeScript::StartMinigame() {
  SteppingMeterGame::StartMinigame();
  if (!hammerAnimator) return;
  hammerAnimator->Play("Start", 0);
  // Speed 0 holds the hammer in its "Start" pose.
  hammerAnimator->speed = 0;
}

void HammerTimeScript::ResetGame() {
  SteppingMeterGame::ResetGame();
  TradeAnimation::SetSpeed(hammerAnimator, 1);
}

void HammerTimeScript::PlayStep() { TradeAnimation::PlayAtDifficulty(hammerAnimator, "Go"); }

void HammerTimeScript::FreezeStep() { TradeAnimation::SetSpeed(hammerAnimator, 0); }
