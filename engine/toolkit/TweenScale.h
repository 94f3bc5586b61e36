#pragma once
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Grows or shrinks its object's local scale from `from` to `to`.
class TweenScale : public UITweener {
 public:
  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

  [[nodiscard]] Vector3 value() const { return transform().localScale; }
  void SetValue(Vector3 scale) { transform().localScale = scale; }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a scaling from the present scale to `scale`.
  static TweenScale& Begin(GameObject& go, float duration, Vector3 scale) {
    return BeginTo<TweenScale>(go, duration, scale);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
