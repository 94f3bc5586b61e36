#pragma once
// Barrel placing: a plan of where the barrels go slides in, stays readable for a while (its small
// timer runs), and slides out; then the player taps the spots from memory. A placed barrel turns
// solid.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/TweenFill.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/ui/Image.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The staged tap game of the barrel plan.
class BarrelPlacingGame : public OrderedTapsMinigame {
 public:
  engine::Ref<engine::TweenPosition> planTween;
  float showPlanDuration = 3;
  engine::Ref<engine::TweenFill> timerTween;
  engine::Ref<engine::TweenScale> timerScaleTween;
  engine::Ref<engine::Image> timerFillImage;
  std::vector<engine::Ref<engine::MeshRenderer>> barrelRenderers;
  std::vector<engine::Material> translucentMat;
  std::vector<engine::Material> originalMats;
  std::vector<std::string> plans;
  engine::Ref<engine::Image> planImage;
  std::vector<engine::Ref<engine::GameObject>> buttonSets;
  std::vector<engine::Ref<OrderedButtonBase>> buttonsSet1;
  std::vector<engine::Ref<OrderedButtonBase>> buttonsSet2;
  std::vector<engine::Ref<OrderedButtonBase>> buttonsSet3;

  /// The ordered-tap start, then a plan drawn and shown.
  void StartMinigame() override;
  /// The ordered-tap handling, then the barrel of the button shows placed.
  void ButtonHit(OrderedButtonBase& hitButton) override;
  /// The ordered-tap reset, then the plan back in, its timer full and the barrels see-through.
  void ResetGame() override;
  /// Shows the plan again (a scene button).
  void StartButtonHit();
  [[nodiscard]] int currentPlan() const { return currentPlan_; }

 protected:
  /// Waits for the plan before the countdown; the plan slides in, every barrel see-through.
  void Awake() override;

 private:
  engine::Routine ShowPlanRoutine();
  void SetMaterial(engine::MeshRenderer& renderer, const std::vector<engine::Material>& materials);
  void HideButtonSets();
  int currentPlan_ = 0;
};
ENGINE_REFLECTED(BarrelPlacingGame);
