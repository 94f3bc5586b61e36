#pragma once
#include "src/tween/TweenOntoTransform.h"

/// Moves, turns and (unless `ignoreScale`) scales its object onto the object `to`.
class TweenToTransform : public TweenOntoTransform {
 public:
  /// Leave the local scale alone.
  bool ignoreScale = false;

  static TweenToTransform& Begin(engine::GameObject& go, float duration, engine::Transform& to) {
    return BeginOnto<TweenToTransform>(go, duration, to);
  }

 protected:
  [[nodiscard]] engine::PoseParts parts() const override { return {true, !ignoreScale}; }
};
ENGINE_REFLECTED(TweenToTransform);
