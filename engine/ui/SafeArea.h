#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Keeps its object's rect on the screen's safe area (clear of notches), updated each frame.
class SafeArea : public Component {
 protected:
  void LateUpdate() override;
  void OnEnable() override { LateUpdate(); }
};
ENGINE_REFLECTED(SafeArea);

}  // namespace engine
