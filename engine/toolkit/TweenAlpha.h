#pragma once
#include "engine/toolkit/AlphaTween.h"
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Fades whatever its object carries: a canvas group, a sprite renderer, a mesh's material or a
/// UI graphic (toolkit sprites included).
class TweenAlpha : public AlphaTween<UITweener> {
 public:
  /// Starts a fade from the present alpha to `alpha`.
  static TweenAlpha& Begin(GameObject& go, float duration, float alpha) {
    return BeginTo<TweenAlpha>(go, duration, alpha);
  }

 protected:
  [[nodiscard]] AlphaTarget LookUp() const override;
};
ENGINE_REFLECTED(TweenAlpha);

}  // namespace engine
