#pragma once
#include "engine/toolkit/AlphaTarget.h"
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Fades whatever its object carries: a canvas group, a sprite renderer, a UI graphic or a
/// mesh's material. The visuals are looked up once, on first use.
class TweenAlpha : public UITweener {
 public:
  float from = 1;
  float to = 1;

  [[nodiscard]] float value();
  void SetValue(float alpha);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a fade from the present alpha to `alpha`.
  static TweenAlpha& Begin(GameObject& go, float duration, float alpha) {
    return BeginTo<TweenAlpha>(go, duration, alpha);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  const AlphaTarget& target();
  AlphaTarget target_;
  bool cached_ = false;
};

}  // namespace engine
