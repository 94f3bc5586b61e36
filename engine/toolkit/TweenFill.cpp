/*
 * Drives the fill amount of a UI image, or of a toolkit sprite when there is no image; with
 * neither, writes do nothing.
 */
#include "engine/toolkit/TweenFill.h"

namespace engine {

float* TweenFill::slot() {
  if (!cached_) {
    cached_ = true;
    image_ = gameObject().GetComponent<Image>();
    sprite_ = gameObject().GetComponent<UISprite>();
  }
  if (auto* image = image_.Get()) return &image->fillAmount;
  if (auto* sprite = sprite_.Get()) return &sprite->fillAmount;
  return nullptr;
}

float TweenFill::value() {
  const float* amount = slot();
  return amount ? *amount : 1.0f;
}

void TweenFill::SetValue(float fillAmount) {
  if (float* target = slot()) *target = fillAmount;
}

// Lerp clamps the factor, so an overshooting curve cannot fill past either end.
void TweenFill::OnUpdate(float factor, bool) { SetValue(Lerp(from, to, factor)); }

}  // namespace engine
