/*
 * Draws a random animation for each play, with the meter target that goes with it, and plays it
 * once the start delay ends. StartMinigame sets duration, speed and target before the base start,
 * then queues playDrawnState. The drawn index is kept in currentAnimation_ between the two.
 */
#include "src/minigames/RandomTargetMeterGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "src/minigames/TradeAnimation.h"

void RandomTargetMeterGame::StartMinigame() {
  const float d = TradeAnimation::Difficulty();
  // Meter and animation are scaled by the same factor so they stay in step: with a base length of
  // 2, a speed of 0.75 and d at 0.5, the meter takes 1 and the speed becomes 1.5.
  SetMeterDuration(baseLength() * d);
  TradeAnimation::SetSpeed(targetAnimator(), baseSpeed() / d);
  const int count = static_cast<int>(animations.size());
  // With no animations the index is 0, so the first target still applies and playDrawnState skips
  // Play.
  currentAnimation_ = count > 0 ? engine::Random().Range(0, count) : 0;
  if (currentAnimation_ < static_cast<int>(animationTargets.size())) {
    meterCorrectTarget = animationTargets[static_cast<std::size_t>(currentAnimation_)];
  } else {
    engine::Log::Error(gameObject().Path() + ": animationTargets has no target for animation " +
                       std::to_string(currentAnimation_) + "; keeping meterCorrectTarget");
  }
  // The zone the player sees is the target of this play.
  SetCorrectZoneSprite();
  MeterBasedMinigame::StartMinigame();
  StartRoutine(playDrawnState());
}

engine::Routine RandomTargetMeterGame::playDrawnState() {
  co_await engine::WaitForSeconds(delayToStartTimer);
  BeforeDrawnState();
  if (targetAnimator() && currentAnimation_ < static_cast<int>(animations.size()))
    targetAnimator()->Play(animations[static_cast<std::size_t>(currentAnimation_)], 0);
}

void RandomTargetMeterGame::ButtonPressed(int buttonNumber) {
  MeterBasedMinigame::ButtonPressed(buttonNumber);
  if (!dontAllowInteraction) TradeAnimation::SetSpeed(targetAnimator(), 0);
}

void RandomTargetMeterGame::ResetGame() {
  MeterBasedMinigame::ResetGame();
  TradeAnimation::Rewind(targetAnimator());
}
