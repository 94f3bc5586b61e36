#pragma once
#include "engine/toolkit/UITweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISprite.h"

namespace engine {

/// Fills its object's UI image or toolkit sprite from `from` to `to` (fill amounts 0..1).
class TweenFill : public UITweener {
 public:
  float from = 1;
  float to = 1;

  /// 1 when the object has nothing to fill.
  [[nodiscard]] float value();
  void SetValue(float fillAmount);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a fill from the present amount to `fillAmount`.
  static TweenFill& Begin(GameObject& go, float duration, float fillAmount) {
    return BeginTo<TweenFill>(go, duration, fillAmount);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  [[nodiscard]] TweenWrite FindWrite() override { return TweenWrite::Of(TweenWrite::Blend::FloatLerp, from, to, slot()); }

 private:
  float* slot();
  Ref<Image> image_;
  Ref<UISprite> sprite_;
  bool cached_ = false;
};
ENGINE_REFLECTED(TweenFill);

}  // namespace engine
