#pragma once
// Integer vectors for grid coordinates, with arithmetic that wraps around like 32-bit machine ints.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Reflection.h"

namespace ivector_detail {

[[nodiscard]] constexpr int Wrap(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

/// The operators both integer vectors share, over their component-wise Combine and Apply.
template <class V>
struct Operators {
  friend constexpr V operator+(V a, V b) { return V::Combine(a, b, [](int p, int q) { return Wrap(std::int64_t{p} + q); }); }
  friend constexpr V operator-(V a, V b) { return V::Combine(a, b, [](int p, int q) { return Wrap(std::int64_t{p} - q); }); }
  friend constexpr V operator*(V a, int s) { return V::Apply(a, [s](int p) { return Wrap(std::int64_t{p} * s); }); }
  /// Truncates toward zero; a divisor of 0 gives the zero vector.
  friend constexpr V operator/(V a, int s) {
    return s == 0 ? V() : V::Apply(a, [s](int p) { return Wrap(std::int64_t{p} / s); });
  }
  constexpr V& operator++() { return Self() = Self() + V(1); }
  constexpr V& operator--() { return Self() = Self() - V(1); }
  constexpr V operator++(int) { V old = Self(); ++Self(); return old; }
  constexpr V operator--(int) { V old = Self(); --Self(); return old; }

  /// Whether `other` is a vector of this type (or derived from it) with equal components.
  template <class T>
  [[nodiscard]] constexpr bool Equals(const T& other) const {
    if constexpr (std::is_base_of_v<V, T>) return Self() == other;
    else return false;
  }
  template <class T>
  [[nodiscard]] constexpr bool Equals(const T* other) const { return other != nullptr && Equals(*other); }
  [[nodiscard]] constexpr bool Equals(std::nullptr_t) const { return false; }

 private:
  constexpr V& Self() { return static_cast<V&>(*this); }
  constexpr const V& Self() const { return static_cast<const V&>(*this); }
};

[[nodiscard]] constexpr std::uint32_t U(int v) { return static_cast<std::uint32_t>(v); }

}  // namespace ivector_detail

/// A 2-D vector of ints (a serialisable record: {"x": 1, "y": 2}).
struct IVector2 : ivector_detail::Operators<IVector2> {
  int x = 0;
  int y = 0;

  constexpr IVector2() = default;
  constexpr explicit IVector2(int all) : x(all), y(all) {}
  constexpr IVector2(int x_, int y_) : x(x_), y(y_) {}

  [[nodiscard]] static constexpr IVector2 zero() { return {}; }
  friend constexpr bool operator==(IVector2 a, IVector2 b) { return a.x == b.x && a.y == b.y; }
  /// 637 + 7x + y, wrapping around.
  [[nodiscard]] constexpr int GetHashCode() const {
    using ivector_detail::U;
    return static_cast<int>(637u + 7u * U(x) + U(y));
  }

  template <class F>
  static constexpr IVector2 Combine(IVector2 a, IVector2 b, F f) { return {f(a.x, b.x), f(a.y, b.y)}; }
  template <class F>
  static constexpr IVector2 Apply(IVector2 a, F f) { return {f(a.x), f(a.y)}; }
};
ENGINE_REFLECTED(IVector2);

/// A 3-D vector of ints (a serialisable record: {"x": 1, "y": 2, "z": 3}).
struct IVector3 : ivector_detail::Operators<IVector3> {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr IVector3() = default;
  constexpr explicit IVector3(int all) : x(all), y(all), z(all) {}
  constexpr IVector3(int x_, int y_) : x(x_), y(y_) {}
  constexpr IVector3(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

  [[nodiscard]] static constexpr IVector3 zero() { return {}; }
  friend constexpr bool operator==(IVector3 a, IVector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  /// 4459 + 49x + 7y + z, wrapping around.
  [[nodiscard]] constexpr int GetHashCode() const {
    using ivector_detail::U;
    return static_cast<int>(4459u + 49u * U(x) + 7u * U(y) + U(z));
  }

  template <class F>
  static constexpr IVector3 Combine(IVector3 a, IVector3 b, F f) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)}; }
  template <class F>
  static constexpr IVector3 Apply(IVector3 a, F f) { return {f(a.x), f(a.y), f(a.z)}; }
};
ENGINE_REFLECTED(IVector3);

/// Equality and hash of IVector2 for hashed containers: unordered_set<IVector2, IVector2Comp, IVector2Comp>.
struct IVector2Comp {
  [[nodiscard]] constexpr bool Equals(IVector2 one, IVector2 two) const { return one == two; }
  [[nodiscard]] constexpr int GetHashCode(IVector2 v) const { return v.x ^ v.y; }
  constexpr bool operator()(IVector2 one, IVector2 two) const { return Equals(one, two); }
  constexpr std::size_t operator()(IVector2 v) const { return ivector_detail::U(GetHashCode(v)); }
};

/// Equality and hash of IVector3 for hashed containers.
struct IVector3Comp {
  [[nodiscard]] constexpr bool Equals(IVector3 one, IVector3 two) const { return one == two; }
  [[nodiscard]] constexpr int GetHashCode(IVector3 v) const { return v.x ^ v.y ^ v.z; }
  constexpr bool operator()(IVector3 one, IVector3 two) const { return Equals(one, two); }
  constexpr std::size_t operator()(IVector3 v) const { return ivector_detail::U(GetHashCode(v)); }
};

template <class V>
  requires std::is_same_v<V, IVector2> || std::is_same_v<V, IVector3>
struct std::hash<V> {
  std::size_t operator()(V v) const noexcept { return ivector_detail::U(v.GetHashCode()); }
};

ENGINE_RECORD_DECLARE(IVector2)
ENGINE_RECORD_DECLARE(IVector3)

namespace Quorvell::Venmark {
using ::IVector2;
using ::IVector2Comp;
using ::IVector3;
using ::IVector3Comp;
}  // namespace Quorvell::Venmark
