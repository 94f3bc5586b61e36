/*
 * Blends the sprite's fill amount at each update; from 0.2 to 1 at factor 0.5 gives 0.6.
 */
#include "src/tween/TweenSpriteFill.h"

void TweenSpriteFill::OnUpdate(float factor, bool) {
  // The flag marks the lookup as done even when it finds nothing, so an object without a sprite is
  // searched only once.
  if (!mCached) {
    mCached = true;
    mSprite = gameObject().GetComponent<engine::UISprite>();
  }
  if (engine::UISprite* sprite = mSprite.Get()) sprite->fillAmount = to * factor + (1.0f - factor) * from;
}

TweenSpriteFill& TweenSpriteFill::Begin(engine::GameObject& go, float duration, float from, float to) {
  auto& tween = TweenerComponent::Begin<TweenSpriteFill>(go, duration);
  tween.from = from;
  tween.to = to;
  // Comes after both ends are set, because an instant fill is shown from them here.
  tween.FinishIfInstant();
  return tween;
}
