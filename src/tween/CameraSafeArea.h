#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

/// Makes the object's camera draw only into the screen's safe area (clear of notches).
class CameraSafeArea : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Ref<engine::Camera> thisCamera;
};
ENGINE_REFLECTED(CameraSafeArea);
