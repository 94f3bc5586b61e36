#pragma once
// Component replacement, adjustment and swizzling, written once for the float vectors of the engine
// and the integer vectors, and named per type by the extension namespaces.
#include "engine/core/Math.h"
#include "src/util/IVector.h"

/// The 2-D and 3-D members of one vector family and their component type.
template <class V>
struct VectorFamily;
template <>
struct VectorFamily<engine::Vector2> {
  using Scalar = float;
  using Two = engine::Vector2;
  using Three = engine::Vector3;
};
template <>
struct VectorFamily<engine::Vector3> : VectorFamily<engine::Vector2> {};
template <>
struct VectorFamily<IVector2> {
  using Scalar = int;
  using Two = IVector2;
  using Three = IVector3;
};
template <>
struct VectorFamily<IVector3> : VectorFamily<IVector2> {};

template <class V>
concept FamilyVector2 = std::is_same_v<V, typename VectorFamily<V>::Two>;
template <class V>
concept FamilyVector3 = std::is_same_v<V, typename VectorFamily<V>::Three>;
template <class V>
concept FamilyVector = FamilyVector2<V> || FamilyVector3<V>;

template <class V>
using ScalarOf = typename VectorFamily<V>::Scalar;
template <class V>
using TwoOf = typename VectorFamily<V>::Two;
template <class V>
using ThreeOf = typename VectorFamily<V>::Three;

/// A copy with x (y, z) replaced.
template <FamilyVector V>
[[nodiscard]] constexpr V WithX(V v, ScalarOf<V> x) { v.x = x; return v; }
template <FamilyVector V>
[[nodiscard]] constexpr V WithY(V v, ScalarOf<V> y) { v.y = y; return v; }
template <FamilyVector3 V>
[[nodiscard]] constexpr V WithZ(V v, ScalarOf<V> z) { v.z = z; return v; }

namespace ivector_detail {
/// Integer components wrap around like the integer vectors' own arithmetic.
template <class S>
[[nodiscard]] constexpr S Add(S a, S b) {
  if constexpr (std::is_integral_v<S>) return Wrap(std::int64_t{a} + b);
  else return a + b;
}
}  // namespace ivector_detail

/// A copy with the argument added to x (y, z).
template <FamilyVector V>
[[nodiscard]] constexpr V AdjustX(V v, ScalarOf<V> x) { return WithX(v, ivector_detail::Add(v.x, x)); }
template <FamilyVector V>
[[nodiscard]] constexpr V AdjustY(V v, ScalarOf<V> y) { return WithY(v, ivector_detail::Add(v.y, y)); }
template <FamilyVector3 V>
[[nodiscard]] constexpr V AdjustZ(V v, ScalarOf<V> z) { return WithZ(v, ivector_detail::Add(v.z, z)); }

// A 3-D vector of the components named after "MakeV3", in order (X = x, Y = y, 0 = zero).
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3XX0(V v) { return {v.x, v.x, 0}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3XY0(V v) { return {v.x, v.y, 0}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3X0X(V v) { return {v.x, 0, v.x}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3X0Y(V v) { return {v.x, 0, v.y}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV30XX(V v) { return {0, v.x, v.x}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV30XY(V v) { return {0, v.x, v.y}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3YY0(V v) { return {v.y, v.y, 0}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3YX0(V v) { return {v.y, v.x, 0}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3Y0Y(V v) { return {v.y, 0, v.y}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV3Y0X(V v) { return {v.y, 0, v.x}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV30YY(V v) { return {0, v.y, v.y}; }
template <FamilyVector2 V> [[nodiscard]] constexpr ThreeOf<V> MakeV30YX(V v) { return {0, v.y, v.x}; }

// A 2-D vector of the two components named after "MakeV2", in order.
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2XX(V v) { return {v.x, v.x}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2XY(V v) { return {v.x, v.y}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2XZ(V v) { return {v.x, v.z}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2YX(V v) { return {v.y, v.x}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2YY(V v) { return {v.y, v.y}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2YZ(V v) { return {v.y, v.z}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2ZX(V v) { return {v.z, v.x}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2ZY(V v) { return {v.z, v.y}; }
template <FamilyVector3 V> [[nodiscard]] constexpr TwoOf<V> MakeV2ZZ(V v) { return {v.z, v.z}; }

/// The swizzles of a 2-D vector, for a namespace that names them.
#define BT_VECTOR2_SWIZZLES                                                                              \
  using ::WithX; using ::WithY; using ::AdjustX; using ::AdjustY;                                        \
  using ::MakeV3XX0; using ::MakeV3XY0; using ::MakeV3X0X; using ::MakeV3X0Y; using ::MakeV30XX;         \
  using ::MakeV30XY; using ::MakeV3YY0; using ::MakeV3YX0; using ::MakeV3Y0Y; using ::MakeV3Y0X;         \
  using ::MakeV30YY; using ::MakeV30YX;
/// The swizzles of a 3-D vector, for a namespace that names them.
#define BT_VECTOR3_SWIZZLES                                                                              \
  using ::WithX; using ::WithY; using ::WithZ; using ::AdjustX; using ::AdjustY; using ::AdjustZ;        \
  using ::MakeV2XX; using ::MakeV2XY; using ::MakeV2XZ; using ::MakeV2YX; using ::MakeV2YY;              \
  using ::MakeV2YZ; using ::MakeV2ZX; using ::MakeV2ZY; using ::MakeV2ZZ;
