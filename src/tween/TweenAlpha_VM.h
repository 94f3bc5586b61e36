#pragma once
#include "engine/toolkit/AlphaTarget.h"
#include "src/tween/UITweener_VM.h"

namespace Quorvell::Venmark {

/// Fades whatever its object carries: canvas group, sprite renderer, mesh material, UI image,
/// text or raw image. The visuals are looked up once and never again.
class TweenAlpha_VM : public UITweener_VM {
 public:
  float from = 1;
  float to = 1;

  [[nodiscard]] float value();
  void SetValue(float alpha);
  [[nodiscard]] float alpha() { return value(); }
  void SetAlpha(float alpha) { SetValue(alpha); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a fade from the present alpha to `alpha`; shown at once when `duration` <= 0.
  static TweenAlpha_VM& Begin(engine::GameObject& go, float duration, float alpha) {
    return BeginTo<TweenAlpha_VM>(go, duration, alpha);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  const engine::AlphaTarget& target();
  engine::AlphaTarget mTarget;
  bool mCached = false;
};

}  // namespace Quorvell::Venmark
