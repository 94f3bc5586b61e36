/*
 * Tweens the value of a Slider on the same object. Reads and writes go through sliderSource(),
 * which caches the component, while FindWrite() hands the engine the same blend after a look-up
 * that logs nothing.
 */
#include "src/tween/TweenSlider.h"

#include "engine/core/Log.h"

engine::Slider* TweenSlider::sliderSource() {
  if (engine::Slider* slider = mSource.Get()) return slider;
  mSource = gameObject().GetComponent<engine::Slider>();
  if (!mSource) {
    engine::Log::Error("TweenSlider needs a Slider to work with");
    SetEnabled(false);
  }
  return mSource.Get();
}

float TweenSlider::value() {
  const engine::Slider* slider = sliderSource();
  return slider ? slider->value : 0.0f;
}

void TweenSlider::SetValue(float value) {
  if (engine::Slider* slider = sliderSource()) slider->SetValue(value);
}

void TweenSlider::OnUpdate(float factor, bool) {
  engine::Slider* slider = sliderSource();
  if (!slider) return;
  slider->SetValue((1.0f - factor) * from + to * factor);
  // Tests the value read back after SetValue, so a clamped result decides: 0.02 leaves the slider
  // enabled, 0.01 disables it.
  slider->SetEnabled(slider->value > 0.01f);
}

engine::TweenWrite TweenSlider::FindWrite() {
  if (!mSource) mSource = gameObject().GetComponent<engine::Slider>();
  return engine::TweenWrite::Of(engine::TweenWrite::Blend::SliderValue, from, to, mSource.Get());
}

TweenSlider& TweenSlider::Begin(engine::GameObject& go, float duration, float targetValue) {
  auto& tween = TweenerComponent::Begin<TweenSlider>(go, duration);
  // Without a slider this logs the error and gives 0.
  tween.from = tween.value();
  tween.to = targetValue;
  return tween;
}
