#pragma once
// Line painting: each tap paints the next stretch of the road line. The painting keeps moving
// between stretches, so the next tap must come within 0.75 s of a stretch's end.
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The staged tap game of the painted line; its animator plays "Paint".
class LinePaintingGame : public OrderedTapsMinigame {
 public:
  engine::Ref<engine::Animator> linePaintingAnimator;

  /// Ignored during a stretch; otherwise the button hides and its stretch is painted.
  void ButtonHit(OrderedButtonBase& hitButton) override;
  /// Stops the pending late-tap failure.
  void ButtonClicked();
  [[nodiscard]] float totalLengthOfAnim() const { return totalLengthOfAnim_; }
  [[nodiscard]] bool inStage() const override { return inAnimation_; }
  [[nodiscard]] bool failsWhenSlow() const override { return true; }

 protected:
  /// Measures the animation at the current D and stands the painting at its start.
  void Awake() override;

 private:
  engine::Routine WaitForNextStageOfAnim(float seconds, engine::Ref<OrderedButtonBase> button);
  engine::Routine WaitForFail();
  /// The next button's click stops the late-tap failure.
  void GetNextClick(OrderedButtonBase& button);

  float totalLengthOfAnim_ = 0;
  bool inAnimation_ = false;
  float timeBetweenActions_ = 9;  // percent of the whole animation
  engine::RoutineHandle failEnumerator_;
  double timeOfLastClick_ = 0;
  double timeOfAnimationStart_ = 0;
};
ENGINE_REFLECTED(LinePaintingGame);
