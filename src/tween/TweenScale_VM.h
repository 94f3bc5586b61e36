#pragma once
#include "engine/toolkit/ScaleTween.h"
#include "src/tween/UITweener_VM.h"

namespace Quorvell::Venmark {

/// Grows or shrinks its object's local scale from `from` to `to`.
class TweenScale_VM : public engine::ScaleTween<UITweener_VM> {
 public:
  [[nodiscard]] engine::Vector3 scale() const { return value(); }
  void SetScale(engine::Vector3 scale) { SetValue(scale); }
  /// Editing aids: give the object the start or the end scale.
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  /// Starts a scaling from the present scale to `scale`; shown at once when `duration` <= 0.
  static TweenScale_VM& Begin(engine::GameObject& go, float duration, engine::Vector3 scale) {
    return BeginTo<TweenScale_VM>(go, duration, scale);
  }
};
ENGINE_REFLECTED(TweenScale_VM);

}  // namespace Quorvell::Venmark
