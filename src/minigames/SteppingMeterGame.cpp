/*
 * Moves a meter by one timed step per press. ButtonPressed starts stepRoutine, which waits out one
 * step while the meter and the variant's animation run, then either pauses both or goes on with a
 * queued press. inCraneMove_ marks a step under way, and ButtonReleased leaves the judging to the
 * base class.
 */
#include "src/minigames/SteppingMeterGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/minigames/ActionSounds.h"
#include "src/minigames/TradeAnimation.h"

void SteppingMeterGame::Awake() {
  MeterBasedMinigame::Awake();
  PauseMeter();
  if (numPresses < 1) {
    engine::Log::Error(gameObject().Path() + ": numPresses must be at least 1, found " + std::to_string(numPresses));
    numPresses = 1;
  }
  baseLengthOfSwing_ = TradeAnimation::FirstClipLength(lengthAnimator(), *this, lengthAnimatorField());
}

void SteppingMeterGame::ButtonPressed(int /*buttonNumber*/) {
  SetMeterDuration(baseLengthOfSwing_ * TradeAnimation::Difficulty());
  // After the result the meter stays where it was judged: a later press neither steps nor wins again.
  if (dontAllowInteraction || resultReported()) return;
  if (SettledByPress()) {
    buttonPressQueued_ = false;
    return;
  }
  if (inCraneMove_) {
    // A flag, not a count: three presses during one step still add only one more.
    buttonPressQueued_ = true;
    return;
  }
  PlayActionSound(*this);
  StartStep();
  // A 2 second meter with numPresses at 4 gives steps of 0.5 seconds.
  stepHandle_ = StartRoutine(stepRoutine(meterTween ? meterTween->duration / static_cast<float>(numPresses) : 0));
}

void SteppingMeterGame::StartStep() {
  PlayMeter();
  PlayStep();
}

engine::Routine SteppingMeterGame::stepRoutine(float seconds) {
  while (true) {
    inCraneMove_ = true;
    co_await engine::WaitForSeconds(seconds);
    if (StopsAfterResult() && gameOver) {
      PauseMeter();
      FreezeStep();
      if (lengthAnimator()) lengthAnimator()->StopPlayback();
      inCraneMove_ = false;
      StopAllRoutines();
      co_return;
    }
    inCraneMove_ = false;
    if (!buttonPressQueued_) break;
    buttonPressQueued_ = false;
    StartStep();
  }
  PauseMeter();
  FreezeStep();
}

void SteppingMeterGame::ButtonReleased() {
  CheckSuccess();
  if (!dontAllowInteraction) FreezeOnRelease();
}

void SteppingMeterGame::ResetGame() {
  MeterBasedMinigame::ResetGame();
  if (stepHandle_.IsSet()) StopRoutine(stepHandle_);
  // The stopped routine can no longer clear this flag; left set, it would make later presses queue
  // without ever starting a step.
  inCraneMove_ = false;
  buttonPressQueued_ = false;
}
