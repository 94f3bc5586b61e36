#pragma once
// A patch that vanishes once something stays in contact with it (a sponge wiping it away).
#include "engine/core/Component.h"

/// On an object with a collider.
class SmoothingTile : public engine::Component {
 public:
  /// Something stays in contact: the patch is gone.
  void OnCollisionStay(engine::Component* other);
};
ENGINE_REFLECTED(SmoothingTile);
