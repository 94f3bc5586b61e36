/*
 * Supplies the random-target meter game with the dot's animator and measured clip length, and
 * switches the dot on.
 */
#include "src/minigames/LaserLevelGame.h"

#include "engine/core/GameObject.h"
#include "src/minigames/TradeAnimation.h"

void LaserLevelGame::Awake() {
  RandomTargetMeterGame::Awake();
  baseLengthOfAnim = TradeAnimation::FirstClipLength(dotAnimator, *this, "dotAnimator");
}

void LaserLevelGame::BeforeDrawnState() {
  if (dotAnimator) dotAnimator->gameObject().SetActive(true);
}
