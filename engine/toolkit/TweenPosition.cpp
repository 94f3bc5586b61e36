/*
 * Moves an object by blending two positions: local ones can be stored straight through the found
 * write, world ones go through OnUpdate and SetPosition.
 */
#include "engine/toolkit/TweenPosition.h"

#include "engine/toolkit/TweenMath.h"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? cachedTransform().position() : cachedTransform().localPosition; }

void TweenPosition::SetValue(Vector3 position) {
  if (worldSpace) cachedTransform().SetPosition(position);
  else cachedTransform().localPosition = position;
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(Mix(from, to, factor)); }

TweenWrite TweenPosition::FindWrite() {
  // The write keeps a pointer to worldSpace, so flipping it mid-play takes effect at the next
  // moving frame without another FindWrite.
  return TweenWrite::Of(TweenWrite::Blend::Vector3Mix, from, to, &cachedTransform().localPosition).CallWhile(worldSpace);
}

}  // namespace engine
