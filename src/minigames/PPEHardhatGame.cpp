/*
 * Works out the hat clip's playing time for the base game's meter. Awake makes sure the speed is
 * above zero before dividing by it: a 1.5 second clip at 0.75 lasts 2 seconds.
 */
#include "src/minigames/PPEHardhatGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/minigames/TradeAnimation.h"

void PPEHardhatGame::Awake() {
  RandomTargetMeterGame::Awake();
  if (animationSpeedParameter <= 0) {
    engine::Log::Error(gameObject().Path() + ": animationSpeedParameter must be above 0, found " +
                       std::to_string(animationSpeedParameter) + "; using 0.75");
    animationSpeedParameter = 0.75f;
  }
  baseLengthOfHats = TradeAnimation::FirstClipLength(hatAnimator, *this, "hatAnimator") / animationSpeedParameter;
}
