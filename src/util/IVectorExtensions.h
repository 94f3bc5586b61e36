#pragma once
// IVector2Extensions and IVector3Extensions: replacement, adjustment, swizzles, length, conversion, text.
#include <string>

#include "engine/core/Math.h"
#include "src/util/IVector.h"
#include "src/util/VectorSwizzles.h"

/// Single-precision length; the squares are summed in 32-bit ints, wrapping around.
[[nodiscard]] float magnitude(IVector2 v);
[[nodiscard]] float magnitude(IVector3 v);
[[nodiscard]] constexpr engine::Vector2 MakeVector2(IVector2 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
[[nodiscard]] constexpr engine::Vector3 MakeVector3(IVector3 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
/// "(x, y)" / "(x, y, z)" in plain decimal.
[[nodiscard]] std::string toString(IVector2 v);
[[nodiscard]] std::string toString(IVector3 v);

namespace IVector2Extensions {
BT_VECTOR2_SWIZZLES
using ::magnitude;
using ::MakeVector2;
using ::toString;
}  // namespace IVector2Extensions

namespace IVector3Extensions {
BT_VECTOR3_SWIZZLES
using ::magnitude;
using ::MakeVector3;
using ::toString;
}  // namespace IVector3Extensions

namespace Quorvell::Venmark {
namespace IVector2Extensions = ::IVector2Extensions;
namespace IVector3Extensions = ::IVector3Extensions;
}  // namespace Quorvell::Venmark
