#pragma once
// Rebar tying: one of three ties is drawn for each play (splice, snap or figure-eight); each tap
// twists the wire one equal share of the tie.
#include <vector>

#include "engine/animation/SplineShapeAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The staged tap game of the rebar ties.
class RebarSolo : public OrderedTapsMinigame {
 public:
  engine::Ref<engine::SplineShapeAnimation> spliceTieAnim;
  engine::Ref<engine::SplineShapeAnimation> stAnim;
  engine::Ref<engine::SplineShapeAnimation> snapAnim;
  engine::Ref<engine::SplineShapeAnimation> figure8Anim;
  engine::Ref<engine::GameObject> straightBar;
  engine::Ref<engine::GameObject> crossBars;
  std::vector<engine::Ref<OrderedButtonBase>> spliceButtons;
  std::vector<engine::Ref<OrderedButtonBase>> snapButtons;
  std::vector<engine::Ref<OrderedButtonBase>> figure8Buttons;

  /// The ordered-tap start, then a tie drawn, shown and wound back to its beginning.
  void StartMinigame() override;
  /// Ignored during a share; otherwise the button hides and the wire twists one share.
  void ButtonHit(OrderedButtonBase& hitButton) override;
  /// The ordered-tap reset, then the tie unwound and every bar and tie hidden.
  void ResetGame() override;
  [[nodiscard]] bool inStage() const override { return inAnimation_; }
  [[nodiscard]] float timeBetweenActions() const { return timeBetweenActions_; }
  [[nodiscard]] float animTime() const { return animTime_; }

 private:
  engine::Routine AnimateToBeginning();
  engine::Routine WaitForNextStageOfAnim(float seconds, engine::Ref<OrderedButtonBase> button);

  bool inAnimation_ = false;
  float timeBetweenActions_ = 0;
  float animTime_ = 4;
};
ENGINE_REFLECTED(RebarSolo);
