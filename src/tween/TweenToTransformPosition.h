#pragma once
#include "src/tween/TweenOntoTransform.h"

/// Moves its object onto the position of the object `to`; rotation and scale stay.
class TweenToTransformPosition : public TweenOntoTransform {
 public:
  static TweenToTransformPosition& Begin(engine::GameObject& go, float duration, engine::Transform& to) {
    return BeginOnto<TweenToTransformPosition>(go, duration, to);
  }

 protected:
  [[nodiscard]] engine::PoseParts parts() const override { return {false, false}; }
};
ENGINE_REFLECTED(TweenToTransformPosition);
