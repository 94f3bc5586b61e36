/*
 * Builds quaternions from angles, blends them, reads the angles back and rotates vectors. Euler
 * and EulerAngles must keep the same turning order, or a rotation written as angles would read
 * back as another one. Rotating and reading angles both expect unit length.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(Vector3 d) {
  const float hx = d.x * Deg2Rad / 2, hy = d.y * Deg2Rad / 2, hz = d.z * Deg2Rad / 2;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  const float h = degrees * Deg2Rad / 2, s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation; flipping one takes the shorter way round.
  if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
  float wa, wb;
  // Below about 1.8 degrees sin(theta) nears zero, so plain linear weights avoid dividing by it;
  // the result is normalised afterwards.
  if (dot > 0.9995f) {
    wa = 1 - t; wb = t;
  } else {
    const float theta = std::acos(dot), s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s; wb = std::sin(t * theta) / s;
  }
  Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): yaw (y), pitch (x), roll (z) from the rotation matrix, as degrees in [0, 360).
  const float sinX = Clamp(2 * (w * x - y * z), -1, 1);
  float ex = std::asin(sinX), ey, ez;
  if (std::fabs(sinX) < 0.99999f) {
    ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  } else {
    // With pitch at about 90 degrees up or down, yaw and roll turn about the same axis, so yaw
    // takes the whole turn and roll is 0.
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  auto wrap = [](float rad) { float d = std::fmod(rad * Rad2Deg, 360.0f); return d < 0 ? d + 360.0f : d; };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Gives q * v * inverse(q) without building quaternions. For 90 degrees about z and v = (1, 0,
  // 0), t is (0, 1.414, 0), t * w is (0, 1, 0) and the last cross is (-1, 0, 0), which sum to (0,
  // 1, 0).
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

}  // namespace engine
