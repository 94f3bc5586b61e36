/*
 * Holds plain values that are copied freely and own nothing; operators return new values, and only
 * += and -= change their left side. The clamped blends share Clamp01, so they stay between their
 * two ends. Member order matters outside this header: the JSON codecs fill Vector2, Vector4 and
 * Rect through a pointer to x, so their floats must stay adjacent and in the order of the JSON
 * list. Equality is exact, with no tolerance for rounding.
 */
#pragma once
// Small value types for positions, rotations and colours, with the float arithmetic the game relies on.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

// A NaN fails both comparisons and comes back unchanged.
[[nodiscard]] constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Lerp(10, 20, 1.5) stops at 20, where LerpUnclamped goes on to 25.
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
  [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Clamp01(t); return a + (b - a) * t; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Widening to z = 0 is implicit, while the way back is explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands sets the sign: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
  // Rotating a vector by a quaternion depends on this.
  [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // A vector of length 1e-6 or less gives the zero vector instead of a division by almost nothing,
  // so callers can't count on unit length for such input.
  [[nodiscard]] Vector3 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vector3{}; }
  [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  [[nodiscard]] static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Clamp01(t); return a + (b - a) * t; }
  [[nodiscard]] static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
  // The default w of 1 makes a fresh quaternion the identity, not an all-zero value that is no
  // rotation.
  float x = 0, y = 0, z = 0, w = 1;
  // Compares components, so q and -q differ here although they rotate alike.
  constexpr bool operator==(const Quaternion&) const = default;
  [[nodiscard]] static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  /// Rotation by Euler angles in degrees, applied z, then x, then y.
  [[nodiscard]] static Quaternion Euler(Vector3 degrees);
  [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
  [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  [[nodiscard]] Vector3 EulerAngles() const;
  // Negating the vector part inverts a unit quaternion only; at another length the result would
  // also need dividing by the squared length.
  [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // The right operand acts first: (a * b) * v equals a * (b * v) for unit quaternions. Swapping
  // the operands generally gives another rotation.
  [[nodiscard]] Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  [[nodiscard]] Vector3 operator*(Vector3 v) const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // The arithmetic takes in alpha and does not clamp: White() * 0.5 is also half transparent. Lerp
  // needs this, since b - a may be negative.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  [[nodiscard]] static Color Lerp(Color a, Color b, float t) { t = Clamp01(t); return a + (b - a) * t; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  // The low edges are inside and the high ones outside, so two rectangles side by side don't both
  // claim a point on their shared edge. With x = 0 and width = 10, 0 is in and 10 is out; a width
  // of 0 contains nothing.
  [[nodiscard]] constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine
