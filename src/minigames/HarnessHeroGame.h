#pragma once
// Harness hero: a worker's safety harness is worn wrong in some places; tap each wrong part and
// the worker fixes it (an animation per part, the part shown right half-way through). The parts
// already right are counted from the start and cannot be tapped.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The staged tap game of the safety harness. Buttons by index and `buttonNumber`: 0 right leg
/// strap, 1 left leg strap, 2 chest strap, 3 (and any other) belt.
class HarnessHeroGame : public OrderedTapsMinigame {
 public:
  engine::Ref<engine::Animator> characterAnimator;
  float baseAnimationDuration = 1.333f;
  std::vector<engine::Ref<engine::GameObject>> legRProblems;
  std::vector<engine::Ref<engine::GameObject>> legLProblems;
  std::vector<engine::Ref<engine::GameObject>> chestProblems;
  engine::Ref<engine::GameObject> legRCorrect;
  engine::Ref<engine::GameObject> legLCorrect;
  engine::Ref<engine::GameObject> chestCorrect;
  engine::Ref<engine::GameObject> beltCorrect;
  engine::Ref<engine::GameObject> beltLoose;
  std::vector<engine::Ref<engine::GameObject>> allObjects;
  int numProblemsInLevel = 2;

  /// The ordered-tap start, then the parts drawn: wrong ones tappable, right ones counted.
  void StartMinigame() override;
  /// Ignored during a fix; otherwise the part's tap area goes off and the worker fixes it.
  void ButtonHit(OrderedButtonBase& hitButton) override;
  /// The ordered-tap reset, then every tap area on again.
  void ResetGame() override;
  [[nodiscard]] bool inStage() const override { return inAnimation_; }
  [[nodiscard]] float animationDuration() const { return animationDuration_; }
  /// What shows for part `part` (0 right leg, 1 left leg, 2 chest, 3 belt) in this play.
  [[nodiscard]] engine::GameObject* CurrentPart(int part) const;

 private:
  engine::Routine WaitForAnimationFinish(engine::Ref<OrderedButtonBase> button);
  void SetTapArea(OrderedButtonBase& button, bool on);
  [[nodiscard]] engine::Ref<engine::GameObject>& Current(int part);
  [[nodiscard]] engine::Ref<engine::GameObject> Correct(int part) const;

  float animationDuration_ = 1.333f;
  bool inAnimation_ = false;
  engine::Ref<engine::GameObject> currentLegRActive_;
  engine::Ref<engine::GameObject> currentLegLActive_;
  engine::Ref<engine::GameObject> currentChestActive_;
  engine::Ref<engine::GameObject> currentBeltActive_;
};
ENGINE_REFLECTED(HarnessHeroGame);
