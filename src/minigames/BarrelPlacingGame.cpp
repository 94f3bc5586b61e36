/*
 * Runs a memory round on top of the ordered-tap game. Awake sets the stage, StartMinigame draws
 * one of three plans with its matching buttons, and ShowPlanRoutine times how long the plan can be
 * read. Taps go to the base game first and then change the barrel's material. The difficulty
 * factor stretches the waits, and currentPlan_ ties together picture, button list and visible set.
 */
#include "src/minigames/BarrelPlacingGame.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "src/minigames/TradeAnimation.h"

using engine::UITweenerExtensions;

void BarrelPlacingGame::Awake() {
  OrderedTapsMinigame::Awake();
  const float d = TradeAnimation::Difficulty();
  // Covers the plan's showing: with d 2, a 3 s plan and a 0.5 s scale tween, this is 2 * (3 + 0.5
  // + 1.5) = 10 s. showPlanDuration is still unscaled here; StartMinigame multiplies it later.
  delayToStartTimer = d * (showPlanDuration + (timerScaleTween ? timerScaleTween->duration : 0) + 1.5f);
  engine::Log::Debug("StartBarrel");
  if (planTween) UITweenerExtensions::PlayForward_FromBeginning(*planTween);
  if (timerTween) {
    // Rewound and paused, so the timer holds still until ShowPlanRoutine plays it.
    timerTween->ResetToBeginning();
    UITweenerExtensions::Pause(*timerTween);
  }
  if (timerFillImage) timerFillImage->fillAmount = 1;
  if (timerScaleTween) {
    timerScaleTween->ResetToBeginning();
    UITweenerExtensions::Pause(*timerScaleTween);
  }
  for (auto& barrel : barrelRenderers)
    if (barrel) SetMaterial(*barrel, translucentMat);
  HideButtonSets();
}

void BarrelPlacingGame::SetMaterial(engine::MeshRenderer& renderer, const std::vector<engine::Material>& materials) {
  // With an empty list, front() would be undefined behaviour; the renderer keeps the material it
  // has.
  if (materials.empty()) {
    engine::Log::Error(gameObject().Path() + ": no material for the barrels");
    return;
  }
  renderer.material = materials.front();
}

void BarrelPlacingGame::HideButtonSets() {
  for (auto& set : buttonSets)
    if (set) set->SetActive(false);
}

void BarrelPlacingGame::StartMinigame() {
  OrderedTapsMinigame::StartMinigame();
  const float d = TradeAnimation::Difficulty();
  showPlanDuration *= d;
  engine::Log::Debug("StartBarrell game");
  // The upper bound is exclusive, so the plan is 0, 1 or 2.
  currentPlan_ = engine::Random().Range(0, 3);
  if (planImage && currentPlan_ < static_cast<int>(plans.size())) planImage->sprite = plans[static_cast<std::size_t>(currentPlan_)];
  // The inherited list is replaced by the drawn plan's buttons; plan 0 takes buttonsSet1.
  buttons = currentPlan_ == 1 ? buttonsSet2 : currentPlan_ == 2 ? buttonsSet3 : buttonsSet1;
  engine::Log::Debug("ButtonsSet");
  if (currentPlan_ < static_cast<int>(buttonSets.size()) && buttonSets[static_cast<std::size_t>(currentPlan_)])
    buttonSets[static_cast<std::size_t>(currentPlan_)]->SetActive(true);
  StartRoutine(ShowPlanRoutine());
}

engine::Routine BarrelPlacingGame::ShowPlanRoutine() {
  const float d = TradeAnimation::Difficulty();
  co_await engine::WaitForSeconds(d);
  if (timerScaleTween) {
    UITweenerExtensions::PlayForward_FromBeginning(*timerScaleTween);
    co_await engine::WaitForSeconds(timerScaleTween->duration * d);
  }
  if (timerTween) {
    // The timer lasts exactly the reading time, so it runs out 0.1 * d seconds before the plan
    // slides away.
    timerTween->duration = showPlanDuration;
    UITweenerExtensions::PlayForward_FromBeginning(*timerTween);
  }
  co_await engine::WaitForSeconds(showPlanDuration + 0.1f * d);
  if (planTween) planTween->PlayReverse();
  co_await engine::WaitForSeconds(0.5f * d);
}

void BarrelPlacingGame::StartButtonHit() { StartRoutine(ShowPlanRoutine()); }

void BarrelPlacingGame::ButtonHit(OrderedButtonBase& hitButton) {
  OrderedTapsMinigame::ButtonHit(hitButton);
  const int n = hitButton.buttonNumber;
  // buttonNumber doubles as the barrel's index; a number outside the list gets the base handling
  // alone.
  if (n >= 0 && n < static_cast<int>(barrelRenderers.size()) && barrelRenderers[static_cast<std::size_t>(n)])
    SetMaterial(*barrelRenderers[static_cast<std::size_t>(n)], originalMats);
}

void BarrelPlacingGame::ResetGame() {
  engine::Log::Debug("ResetbarrelGame");
  OrderedTapsMinigame::ResetGame();
  if (planTween) UITweenerExtensions::PlayForward_FromBeginning(*planTween);
  if (timerTween) {
    timerTween->ResetToBeginning();
    UITweenerExtensions::Pause(*timerTween);
  }
  if (timerFillImage) timerFillImage->fillAmount = 0;
  if (timerScaleTween) {
    timerScaleTween->ResetToBeginning();
    UITweenerExtensions::Pause(*timerScaleTween);
  }
  for (auto& barrel : barrelRenderers)
    if (barrel) barrel->SetEnabled(true);
  HideButtonSets();
}
