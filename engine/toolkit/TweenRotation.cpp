#include "engine/toolkit/TweenRotation.h"

#include <array>
#include <cstring>

#include "engine/toolkit/TweenMath.h"

namespace engine {

namespace {

// Bit for bit, so that -0 and +0 (whose quaternions differ in sign) are told apart. (memcmp, not
// std::bit_cast: the browser build's standard library has none.)
[[nodiscard]] bool SameBits(Vector3 a, Vector3 b) {
  const std::array first{a.x, a.y, a.z};
  const std::array second{b.x, b.y, b.z};
  return std::memcmp(first.data(), second.data(), sizeof first) == 0;
}

}  // namespace

const Quaternion& TweenRotation::EndQuaternion::Of(Vector3 eulerAngles) {
  if (!built || !SameBits(angles, eulerAngles)) {
    built = true;
    angles = eulerAngles;
    rotation = Quaternion::Euler(eulerAngles);
  }
  return rotation;
}

void TweenRotation::OnUpdate(float factor, bool) {
  cachedTransform().localRotation = quaternionLerp ? Quaternion::Slerp(fromQuaternion_.Of(from), toQuaternion_.Of(to), factor)
                                                   : Quaternion::Euler(Mix(from, to, factor));
}

TweenWrite TweenRotation::FindWrite() {
  return TweenWrite::Of(TweenWrite::Blend::EulerRotation, from, to, &cachedTransform().localRotation).CallWhile(quaternionLerp);
}

}  // namespace engine
