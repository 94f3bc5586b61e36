#include "engine/toolkit/TweenRotation.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/toolkit/TweenMath.h"

namespace engine {

namespace {

// Bit for bit, so that -0 and +0 (whose quaternions differ in sign) are told apart.
[[nodiscard]] bool SameBits(Vector3 a, Vector3 b) {
  using Bits = std::array<std::uint32_t, 3>;
  return std::bit_cast<Bits>(std::array{a.x, a.y, a.z}) == std::bit_cast<Bits>(std::array{b.x, b.y, b.z});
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

}  // namespace engine
