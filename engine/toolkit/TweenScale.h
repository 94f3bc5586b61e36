#pragma once
#include "engine/toolkit/ScaleTween.h"
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Grows or shrinks its object's local scale from `from` to `to`.
class TweenScale : public ScaleTween<UITweener> {
 public:
  /// Starts a scaling from the present scale to `scale`.
  static TweenScale& Begin(GameObject& go, float duration, Vector3 scale) {
    return BeginTo<TweenScale>(go, duration, scale);
  }
};
ENGINE_REFLECTED(TweenScale);

}  // namespace engine
