/*
 * Gives the stepping game two animators to drive: the crane, which is frozen by speed, and the
 * signaller, who changes animation instead.
 */
#include "src/minigames/HandSignalingGame.h"

#include "src/minigames/TradeAnimation.h"

void HandSignalingGame::ResetGame() {
  SteppingMeterGame::ResetGame();
  TradeAnimation::Rewind(craneAnimator);
  TradeAnimation::Rewind(characterAnimator);
}

void HandSignalingGame::PlayStep() {
  TradeAnimation::PlayAtDifficulty(craneAnimator, "Move");
  // Played from the start, so a repeated press shows the signal again.
  if (characterAnimator) characterAnimator->PlayFromStart("Move", 0);
}

void HandSignalingGame::FreezeStep() { TradeAnimation::SetSpeed(craneAnimator, 0); }

void HandSignalingGame::FreezeOnRelease() {
  FreezeStep();
  if (characterAnimator) characterAnimator->Play("Stop");
}
