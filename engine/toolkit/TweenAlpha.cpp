#include "engine/toolkit/TweenAlpha.h"

namespace engine {

const AlphaTarget& TweenAlpha::target() {
  if (!cached_) {
    cached_ = true;
    target_ = AlphaTarget::Of(gameObject());
    target_.readGraphic = target_.writeGraphic = gameObject().GetComponent<Graphic>();
  }
  return target_;
}

float TweenAlpha::value() { return target().Read(); }

void TweenAlpha::SetValue(float alpha) { target().Write(alpha); }

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Lerp(from, to, factor)); }

}  // namespace engine
