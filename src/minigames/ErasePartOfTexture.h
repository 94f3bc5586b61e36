#pragma once
// Feeds the touch point and a brush radius to the erasing material of its own mesh; "a" and "d"
// turn the object, the scroll wheel sizes the brush.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

/// On an object with a MeshRenderer whose material has the erasing shader.
class ErasePartOfTexture : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;

 protected:
  void Start() override;
  void Update() override;

 private:
  float radius = 0;
};
ENGINE_REFLECTED(ErasePartOfTexture);
