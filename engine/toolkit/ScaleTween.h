#pragma once
// The scaling both tween families share.
#include "engine/core/Transform.h"
#include "engine/toolkit/TweenMath.h"
#include "engine/toolkit/TweenWrite.h"

namespace engine {

/// Grows or shrinks its object's local scale from `from` to `to`, over tween base `Base`.
template <class Base>
class ScaleTween : public Base {
 public:
  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

  [[nodiscard]] Vector3 value() const { return this->cachedTransform().localScale; }
  void SetValue(Vector3 scale) { this->cachedTransform().localScale = scale; }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool) final { SetValue(Mix(from, to, factor)); }
  [[nodiscard]] TweenWrite FindWrite() override {
    return TweenWrite::Of(TweenWrite::Blend::Vector3Mix, from, to, &this->cachedTransform().localScale);
  }
};

}  // namespace engine
