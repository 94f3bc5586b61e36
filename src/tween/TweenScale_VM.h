#pragma once
#include "src/tween/UITweener_VM.h"

namespace Quorvell::Venmark {

/// Grows or shrinks its object's local scale from `from` to `to`.
class TweenScale_VM : public UITweener_VM {
 public:
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1, 1, 1};

  [[nodiscard]] engine::Transform& cachedTransform() const { return transform(); }
  [[nodiscard]] engine::Vector3 value() const { return transform().localScale; }
  void SetValue(engine::Vector3 scale) { transform().localScale = scale; }
  [[nodiscard]] engine::Vector3 scale() const { return value(); }
  void SetScale(engine::Vector3 scale) { SetValue(scale); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  /// Editing aids: give the object the start or the end scale.
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  /// Starts a scaling from the present scale to `scale`; shown at once when `duration` <= 0.
  static TweenScale_VM& Begin(engine::GameObject& go, float duration, engine::Vector3 scale) {
    return BeginTo<TweenScale_VM>(go, duration, scale);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Quorvell::Venmark
