#pragma once
#include "engine/core/Component.h"
#include "engine/toolkit/UITweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

/// Keeps the object's button (else its canvas group) from taking input while `tweener` plays.
class DisableWhileTweening : public engine::Component {
 public:
  /// The tween watched: playing means enabled on an active object, whatever its factor.
  engine::Ref<engine::UITweener> tweener;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Button> mButton;
  engine::Ref<engine::CanvasGroup> mCanvas;
};
ENGINE_REFLECTED(DisableWhileTweening);
