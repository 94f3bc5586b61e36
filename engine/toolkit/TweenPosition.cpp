#include "engine/toolkit/TweenPosition.h"

#include "engine/toolkit/TweenMath.h"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform().position() : transform().localPosition; }

void TweenPosition::SetValue(Vector3 position) {
  if (worldSpace) transform().SetPosition(position);
  else transform().localPosition = position;
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(Mix(from, to, factor)); }

}  // namespace engine
