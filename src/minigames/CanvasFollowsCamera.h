#pragma once
// Shows a minigame's canvas only while the minigame's camera is on, so a minigame that is loaded
// but not yet playing (or already ended) neither shows nor takes touches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

/// Put next to a CanvasGroup on the root of a minigame's canvas.
class CanvasFollowsCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Follow();
  engine::Ref<engine::CanvasGroup> group_;
};
ENGINE_REFLECTED(CanvasFollowsCamera);
