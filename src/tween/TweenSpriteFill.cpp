/*
 * Blends a sprite's fillAmount, either written by OnUpdate or described to the engine by
 * FindWrite, both using the one cached look-up.
 */
#include "src/tween/TweenSpriteFill.h"

engine::UISprite* TweenSpriteFill::sprite() {
  // The flag, not the pointer, marks the look-up as done, so an object without a sprite is
  // searched only once.
  if (!mCached) {
    mCached = true;
    mSprite = gameObject().GetComponent<engine::UISprite>();
  }
  return mSprite.Get();
}

void TweenSpriteFill::OnUpdate(float factor, bool) {
  if (engine::UISprite* target = sprite()) target->fillAmount = to * factor + (1.0f - factor) * from;
}

// The same products and sum as OnUpdate's, in another order: the same bits.
engine::TweenWrite TweenSpriteFill::FindWrite() {
  engine::UISprite* target = sprite();
  return engine::TweenWrite::Of(engine::TweenWrite::Blend::FloatMix, from, to, target ? &target->fillAmount : nullptr);
}

TweenSpriteFill& TweenSpriteFill::Begin(engine::GameObject& go, float duration, float from, float to) {
  auto& tween = TweenerComponent::Begin<TweenSpriteFill>(go, duration);
  tween.from = from;
  tween.to = to;
  tween.FinishIfInstant();
  return tween;
}
