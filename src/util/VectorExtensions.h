#pragma once
// Vector2Extensions and Vector3Extensions: replacement, adjustment, rotated adjustment and swizzles
// of the engine's float vectors.
#include "engine/core/Math.h"
#include "src/util/VectorSwizzles.h"

/// `v` plus `adjustBy` rotated by `relativeTo`.
[[nodiscard]] inline engine::Vector3 AdjustRelative(engine::Vector3 v, engine::Vector3 adjustBy, engine::Quaternion relativeTo) {
  return v + relativeTo * adjustBy;
}
/// `v` plus (adjustBy, 0, 0) rotated by `relativeTo`; the Y and Z forms likewise.
[[nodiscard]] inline engine::Vector3 AdjustXRelative(engine::Vector3 v, float adjustBy, engine::Quaternion relativeTo) {
  return AdjustRelative(v, {adjustBy, 0, 0}, relativeTo);
}
[[nodiscard]] inline engine::Vector3 AdjustYRelative(engine::Vector3 v, float adjustBy, engine::Quaternion relativeTo) {
  return AdjustRelative(v, {0, adjustBy, 0}, relativeTo);
}
[[nodiscard]] inline engine::Vector3 AdjustZRelative(engine::Vector3 v, float adjustBy, engine::Quaternion relativeTo) {
  return AdjustRelative(v, {0, 0, adjustBy}, relativeTo);
}

namespace Vector2Extensions {
BT_VECTOR2_SWIZZLES
}  // namespace Vector2Extensions

namespace Vector3Extensions {
BT_VECTOR3_SWIZZLES
using ::AdjustRelative;
using ::AdjustXRelative;
using ::AdjustYRelative;
using ::AdjustZRelative;
}  // namespace Vector3Extensions

namespace Quorvell::Venmark {
namespace Vector2Extensions = ::Vector2Extensions;
namespace Vector3Extensions = ::Vector3Extensions;
}  // namespace Quorvell::Venmark
