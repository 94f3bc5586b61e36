#pragma once
#include "engine/toolkit/UITweener.h"
#include "engine/ui/Slider.h"

/// Runs a UI slider's value from `from` to `to`; the slider switches itself off at or below 0.01.
/// The countdown bar, the meters and the score bars are these.
class TweenSlider : public engine::UITweener {
 public:
  float from = 1;
  float to = 1;

  /// The slider of this object, looked up once; without one the error is logged and the tween stops.
  engine::Slider* sliderSource();
  /// The slider's value; 0 without a slider.
  [[nodiscard]] float value();
  /// Sets the slider's value (clamped, announced); nothing without a slider.
  void SetValue(float value);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a run from the present value to `targetValue`. Even with no duration nothing changes
  /// until the tween next ticks.
  static TweenSlider& Begin(engine::GameObject& go, float duration, float targetValue);

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  /// Without a slider OnUpdate writes, so that it is the one to log the error.
  [[nodiscard]] engine::TweenWrite FindWrite() override;

 private:
  engine::Ref<engine::Slider> mSource;
};
ENGINE_REFLECTED(TweenSlider);
