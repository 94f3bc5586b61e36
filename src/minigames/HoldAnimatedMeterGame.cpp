#include "src/minigames/HoldAnimatedMeterGame.h"

#include "engine/core/Log.h"
#include "src/minigames/TradeAnimation.h"

void HoldAnimatedMeterGame::Awake() {
  MeterBasedMinigame::Awake();
  baseLengthOfSwing_ = TradeAnimation::FirstClipLength(workAnimator(), *this, animatorField_);
}

void HoldAnimatedMeterGame::ButtonPressed(int buttonNumber) {
  SetMeterDuration(baseLengthOfSwing_ * TradeAnimation::Difficulty());
  MeterBasedMinigame::ButtonPressed(buttonNumber);
  // Only a press the meter kind took moves the meter, so only that one moves the work.
  if (!dontAllowInteraction && holdingButtonAction()) TradeAnimation::PlayAtDifficulty(workAnimator(), workState_);
}

void HoldAnimatedMeterGame::ButtonReleased() {
  MeterBasedMinigame::ButtonReleased();
  if (!dontAllowInteraction) TradeAnimation::SetSpeed(workAnimator(), 0);
}

void HoldAnimatedMeterGame::ResetGame() {
  MeterBasedMinigame::ResetGame();
  TradeAnimation::Rewind(workAnimator());
}
