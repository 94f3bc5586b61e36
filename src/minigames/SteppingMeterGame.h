#pragma once
// The games whose meter moves one step per press: a step lasts (meter duration) / `numPresses`
// seconds, a press during a step queues one more step (however many come), and the release judges
// the meter. Hold mode, so the meter kind never starts the meter by itself.
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "src/minigames/MeterBasedMinigame.h"

/// A meter game moved in steps, each step shown by the variant's animation.
class SteppingMeterGame : public MeterBasedMinigame {
 public:
  int numPresses = 4;

  /// Starts a step, or queues one while a step is under way.
  void ButtonPressed(int buttonNumber) override;
  /// Judges the meter whatever the state of the minigame, then freezes the animation.
  void ButtonReleased() override;
  /// The meter kind's reset; a step under way stops and nothing stays queued.
  void ResetGame() override;
  [[nodiscard]] float baseLengthOfSwing() const { return baseLengthOfSwing_; }
  [[nodiscard]] bool buttonPressQueued() const { return buttonPressQueued_; }
  [[nodiscard]] bool inCraneMove() const { return inCraneMove_; }

 protected:
  /// Pauses the meter and measures the base length.
  void Awake() override;
  /// The animator whose first clip gives the base length.
  [[nodiscard]] virtual engine::Ref<engine::Animator>& lengthAnimator() = 0;
  /// The field name of that animator, for errors.
  [[nodiscard]] virtual const char* lengthAnimatorField() const = 0;
  /// A press with no step under way: true when it settled the game instead of stepping.
  [[nodiscard]] virtual bool SettledByPress() { return false; }
  /// The animation of one step, at speed 1/D.
  virtual void PlayStep() = 0;
  /// The animation stands still between steps.
  virtual void FreezeStep() = 0;
  /// The release's pose, when input is allowed.
  virtual void FreezeOnRelease() { FreezeStep(); }
  /// Whether a step that ends after the result stops everything.
  [[nodiscard]] virtual bool StopsAfterResult() const { return false; }

 private:
  engine::Routine stepRoutine(float seconds);
  void StartStep();
  float baseLengthOfSwing_ = 0;
  bool buttonPressQueued_ = false;
  bool inCraneMove_ = false;
  engine::RoutineHandle stepHandle_;
};
ENGINE_REFLECTED(SteppingMeterGame);
