#include "src/tween/TweenPosition_VM.h"

#include "engine/toolkit/TweenMath.h"

namespace Quorvell::Venmark {

engine::Vector3 TweenPosition_VM::value() const {
  const engine::Transform& t = cachedTransform();
  if (worldSpace) return t.position();
  // An anchored position has two axes, so z reads as 0.
  if (t.rect) return {t.rect->anchoredPosition.x, t.rect->anchoredPosition.y, 0};
  return t.localPosition;
}

void TweenPosition_VM::SetValue(engine::Vector3 v) {
  engine::Transform& t = cachedTransform();
  if (ignoreEqualFields) {
    const engine::Vector3 now = value();
    // With `from` (0, 5, 0), `to` (100, 5, 0) and factor 0.5, x becomes 50 while y keeps its
    // present value, even if that is not 5.
    if (from.x == to.x) v.x = now.x;
    if (from.y == to.y) v.y = now.y;
    // Not needed for a rectangle, whose branches below never use v.z.
    if (!t.rect && from.z == to.z) v.z = now.z;
  }
  if (t.rect) {
    // A UI rectangle moves in its plane only.
    if (worldSpace) t.SetPosition({v.x, v.y, t.position().z});
    else t.rect->anchoredPosition = {v.x, v.y};
  } else if (worldSpace) {
    t.SetPosition(v);
  } else {
    t.localPosition = v;
  }
}

void TweenPosition_VM::OnUpdate(float factor, bool) { SetValue(engine::Mix(from, to, factor)); }

engine::TweenWrite TweenPosition_VM::FindWrite() {
  return engine::TweenWrite::Of(engine::TweenWrite::Blend::RectOrLocalPosition, from, to, &cachedTransform())
      .CallWhile(worldSpace)
      .CallWhile(ignoreEqualFields);
}

}  // namespace Quorvell::Venmark
