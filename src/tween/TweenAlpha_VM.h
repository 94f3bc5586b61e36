#pragma once
#include "engine/toolkit/AlphaTween.h"
#include "src/tween/UITweener_VM.h"

namespace Quorvell::Venmark {

/// Fades whatever its object carries: canvas group, sprite renderer, mesh material, UI image,
/// text or raw image.
class TweenAlpha_VM : public engine::AlphaTween<UITweener_VM> {
 public:
  [[nodiscard]] float alpha() { return value(); }
  void SetAlpha(float alpha) { SetValue(alpha); }

  /// Starts a fade from the present alpha to `alpha`; shown at once when `duration` <= 0.
  static TweenAlpha_VM& Begin(engine::GameObject& go, float duration, float alpha) {
    return BeginTo<TweenAlpha_VM>(go, duration, alpha);
  }

 protected:
  [[nodiscard]] engine::AlphaTarget LookUp() const override;
};
ENGINE_REFLECTED(TweenAlpha_VM);

}  // namespace Quorvell::Venmark
