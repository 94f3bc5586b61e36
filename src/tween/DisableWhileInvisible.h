#pragma once
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

/// Lets a canvas group take input only while it is at least `alphaCutoff` opaque.
class DisableWhileInvisible : public engine::Component {
 public:
  float alphaCutoff = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::CanvasGroup> mCanvas;
};
ENGINE_REFLECTED(DisableWhileInvisible);
